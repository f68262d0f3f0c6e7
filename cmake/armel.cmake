# Cross-builds laserboard for 32-bit ARM Linux without floating-point
# hardware (Debian's soft-float EABI port), the older ARMv5 handhelds that
# the armhf build cannot run on: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/armel.cmake ...
set(CMAKE_SYSTEM_PROCESSOR armv5te)
set(LASERBOARD_TRIPLET arm-linux-gnueabi)
set(LASERBOARD_QEMU qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/arm-linux.cmake)
