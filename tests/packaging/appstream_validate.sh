#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# appstream_validate.sh METAINFO
# The metadata passes appstreamcli's pedantic validation without a single
# hint. The one hint forgiven is an AppStream before 1.0 not knowing the
# <developer> element, which 1.0 asks for in place of <developer_name>
# (deprecated there): the file follows the newer format, and an older
# validator that knows every other tag still checks the rest.
set -u
metainfo=$1
output=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1)
status=$?
echo "$output"
version=$(appstreamcli --version | sed -n 's/^AppStream version: *//p')
hints=$(grep -E '^[IWEP]: ' <<<"$output" || true)
if [[ $version == 0.* ]]; then
  hints=$(grep -vE '^I: [^ ]+:[0-9]+: unknown-tag developer$' <<<"$hints" || true)
fi
if [ "$status" -ne 0 ] || [ -n "$hints" ]; then
  echo "FAIL: appstreamcli $version gave these hints:" >&2
  echo "${hints:-(exit status $status)}" >&2
  exit 1
fi
echo "appstreamcli $version: no hint"
