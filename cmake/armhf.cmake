# Cross-compiles for 32-bit ARM Linux against Debian's :armhf packages.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)

# No -L: it would pair the cross toolchain's loader with the C library of libc6:armhf, which crashes.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm)
