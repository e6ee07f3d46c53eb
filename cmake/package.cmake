# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` in the build folder makes a Debian package. Its library
# dependencies are computed by dpkg-shlibdeps from the programs themselves;
# only what is loaded at run time and so invisible to it is named by hand.
# GIO (libglib2.0-0) is loaded when GNOME's formats setting is first asked
# for. The toolkit's platform plugins: the X11 one (libqxcb.so), which the
# window uses wherever an X server is reachable, XWayland included, ships in
# libqt6gui6 on Debian 12, which the window's own link to libQt6Gui already
# requires. The Wayland plugin (qt6-wayland) serves only sessions without any
# X server: suggested.
set(CPACK_PACKAGE_NAME "umrechnungsprogramm")
set(CPACK_PACKAGE_VENDOR "Das Umrechnungsprogramm-Team")
set(CPACK_PACKAGE_CONTACT "Das Umrechnungsprogramm-Team <team@umrechnungsprogramm.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Rechnet Einheiten und Schweizer Franken um, auf die letzte Ziffer genau")
# Debian wants the lines of the long description within 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Ein kleines Fenster mit acht Paaren: Meter und Inches, Kilometer und"
  "Meilen, Celsius und Fahrenheit oder Kelvin, Franken gegen Euro, Dollar,"
  "DM und Lire. Dazu das Kommandozeilenprogramm umrechnen.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${PROJECT_HOMEPAGE_URL}")
set(CPACK_GENERATOR "DEB")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libglib2.0-0")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
# The same commit gives the same package: file times from SOURCE_DATE_EPOCH
# (set by the file below when cpack is run without it), owner root.
set(CPACK_UMR_SOURCE_DATE_EPOCH "${UMR_SOURCE_DATE_EPOCH}")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/package_time.cmake")
include(CPack)
