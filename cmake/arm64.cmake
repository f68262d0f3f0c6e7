# Cross-builds laserboard for 64-bit ARM Linux:
# cmake -DCMAKE_TOOLCHAIN_FILE=cmake/arm64.cmake ...
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(LASERBOARD_TRIPLET aarch64-linux-gnu)
set(LASERBOARD_QEMU qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/arm-linux.cmake)
