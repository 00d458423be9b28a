#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the art pipeline and the tests
# need (run as root). Quiet and quick when everything is already there.
set -euo pipefail
packages=(
  # build and tests
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  # windows, pictures, sound, network
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev qt6-qpa-plugins qt6-translations-l10n
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libgif-dev libfluidsynth-dev timgm6mb-soundfont libcurl4-openssl-dev
  # the installed card games' desktop entries
  libglib2.0-dev
  # MP3 encoder for the club server's own tracks
  lame
  # the services server
  libsqlite3-dev libcpp-httplib-dev libboost-dev libjpeg-dev libssl-dev vsftpd
  # the club on PostgreSQL behind a load balancer, and its measurements
  postgresql libpq-dev haproxy nginx wrk
  # inputs of the art pipeline
  kdegames-card-data-kf5 gnome-cards-data famfamfam-flag-png espeak-ng
  fonts-comic-neue fonts-liberation fonts-terminus fonts-wqy-microhei fonts-dejavu-core
  # looking at the running game
  xvfb xauth xdotool bc imagemagick openbox
  # the Debian packages and their checks (a fresh root, the server's system user)
  lintian appstream desktop-file-utils curl systemd
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
