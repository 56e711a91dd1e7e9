# A Debian package (cpack -G DEB in the release build). Shared-library
# dependencies come from dpkg-shlibdeps; the rest is what the program needs
# of the desktop to run at all: Qt's window-system plugins, the file types
# that tell which application opens a document, and the face the window is
# drawn in.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR "The Quorvane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Payment buttons for a web shop: define them, generate their button code")
# Debian shows each line as it stands: at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "Quorvane defines payment buttons for a web shop (one item, shopping cart or
subscription with up to two trial periods) and writes their button code files.
quorvane-code does the same from the command line, in batches from a CSV file.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUORVANE_MAINTAINER}")
# The package holds the programs stripped; their symbols stay in the build.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# GIO (in libglib2.0-0) opens documents; it is loaded only when first used,
# so the package's library dependencies do not find it by themselves. Qt's
# own texts (its boxes' buttons, its file dialog) in the user's language come
# from Debian's translations of Qt.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, libglib2.0-0, shared-mime-info, fonts-liberation")
# Qt's Wayland platform, so that in a Wayland session (Plasma, GNOME) the
# window runs as a native Wayland client; without it Qt runs it on X11
# through Xwayland. Both are tested.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xchm, qt6-wayland")
include(CPack)
