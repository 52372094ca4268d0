#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the PNG icons from kdconfig.svg (needs rsvg-convert from the
# Debian package librsvg2-bin). The PNGs are kept in the repository, so
# building does not need this.
set -euo pipefail
cd "$(dirname "$0")"
for size in 48 256; do
  rsvg-convert -w "$size" -h "$size" kdconfig.svg -o "kdconfig-$size.png"
done
