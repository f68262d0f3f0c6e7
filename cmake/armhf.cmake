# Cross-builds laserboard for 32-bit ARM Linux with hardware floating point,
# the usual handheld: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/armhf.cmake ...
set(CMAKE_SYSTEM_PROCESSOR arm)
set(LASERBOARD_TRIPLET arm-linux-gnueabihf)
set(LASERBOARD_QEMU qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/arm-linux.cmake)
