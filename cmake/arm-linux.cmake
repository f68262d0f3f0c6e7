# What the ARM toolchain files share. The including file sets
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
# The one exception is a whole ARM system unpacked by scripts/cross (armel,
# whose libraries cannot be installed beside the amd64 ones), passed as
# LASERBOARD_ARM_RUNTIME: it brings its own libc, so qemu runs on it alone,
# and the linker finds the libraries' own dependencies there.
set(LASERBOARD_ARM_RUNTIME "$ENV{LASERBOARD_ARM_RUNTIME}" CACHE PATH
    "Folder holding unpacked ARM runtime libraries, or empty when they are installed")
if(LASERBOARD_ARM_RUNTIME)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${LASERBOARD_QEMU} -L ${LASERBOARD_ARM_RUNTIME})
  # Every folder of the tree that holds libraries, private ones included
  # (libpulse finds its libpulsecommon through a run path of its own, which
  # the linker would look for on this machine instead).
  file(GLOB_RECURSE laserboard_runtime_libs
       "${LASERBOARD_ARM_RUNTIME}/lib/${LASERBOARD_TRIPLET}/*.so*"
       "${LASERBOARD_ARM_RUNTIME}/usr/lib/${LASERBOARD_TRIPLET}/*.so*")
  set(laserboard_runtime_dirs "")
  foreach(lib IN LISTS laserboard_runtime_libs)
    get_filename_component(dir "${lib}" DIRECTORY)
    list(APPEND laserboard_runtime_dirs "${dir}")
  endforeach()
  list(REMOVE_DUPLICATES laserboard_runtime_dirs)
  list(JOIN laserboard_runtime_dirs ":" laserboard_runtime_path)
  set(laserboard_rpath_link "-Wl,-rpath-link,${laserboard_runtime_path}")
  set(CMAKE_EXE_LINKER_FLAGS_INIT "${laserboard_rpath_link}")
  set(CMAKE_SHARED_LINKER_FLAGS_INIT "${laserboard_rpath_link}")
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR ${LASERBOARD_QEMU})
endif()

# Build-time programs (pkg-config, the emulator) are the host's own.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

set(LASERBOARD_ARM_DEV "$ENV{LASERBOARD_ARM_DEV}" CACHE PATH
    "Folder holding the unpacked ARM -dev packages (usr/include, usr/lib/...)")
if(LASERBOARD_ARM_DEV)
  set(ENV{PKG_CONFIG_LIBDIR}
      "${LASERBOARD_ARM_DEV}/usr/lib/${LASERBOARD_TRIPLET}/pkgconfig:${LASERBOARD_ARM_DEV}/usr/share/pkgconfig")
  set(ENV{PKG_CONFIG_SYSROOT_DIR} "${LASERBOARD_ARM_DEV}")
endif()
