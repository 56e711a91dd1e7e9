# Building for 32-bit x86 (i386) on a 64-bit Debian machine: the cross
# compiler (g++-i686-linux-gnu) and the i386 libraries that Debian's multiarch
# installs beside the native ones (qt6-base-dev:i386, libgtest-dev:i386).
# The programs it builds run here as they are. Used by the i386 preset.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
set(PKG_CONFIG_EXECUTABLE i686-linux-gnu-pkg-config)

# Qt's tools (moc) are the native ones.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
