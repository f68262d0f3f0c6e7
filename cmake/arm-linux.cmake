# What the two ARM toolchain files share. The including file sets
# LASERBOARD_TRIPLET (the Debian multiarch name) and LASERBOARD_QEMU.
#
# The ARM -dev packages cannot be installed next to the amd64 ones, so
# scripts/cross unpacks them into a folder of the build and passes it as
# LASERBOARD_ARM_DEV; pkg-config then reads the ARM .pc files there, and the
# .so links in it point at the ARM runtime libraries under /usr/lib.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${LASERBOARD_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${LASERBOARD_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${LASERBOARD_TRIPLET})
set(PKG_CONFIG_EXECUTABLE ${LASERBOARD_TRIPLET}-pkg-config CACHE FILEPATH "pkg-config for the ARM target")

# CTest runs every ARM test program through the emulator. Without -L:
# pointing qemu at the cross toolchain's libc mixes two libcs and crashes.
set(CMAKE_CROSSCOMPILING_EMULATOR ${LASERBOARD_QEMU})

# Build-time programs (pkg-config, the emulator) are the host's own.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

set(LASERBOARD_ARM_DEV "$ENV{LASERBOARD_ARM_DEV}" CACHE PATH
    "Folder holding the unpacked ARM -dev packages (usr/include, usr/lib/...)")
if(LASERBOARD_ARM_DEV)
  set(ENV{PKG_CONFIG_LIBDIR}
      "${LASERBOARD_ARM_DEV}/usr/lib/${LASERBOARD_TRIPLET}/pkgconfig:${LASERBOARD_ARM_DEV}/usr/share/pkgconfig")
  set(ENV{PKG_CONFIG_SYSROOT_DIR} "${LASERBOARD_ARM_DEV}")
endif()
