# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it packs: without SOURCE_DATE_EPOCH in the
# environment, the Debian generator would stamp every file with the current
# time. The instant of configuring (the last commit) takes its place.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} OR "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_UMR_SOURCE_DATE_EPOCH}")
endif()
