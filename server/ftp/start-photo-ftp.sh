#!/bin/sh
# Starts vsftpd for the club's photo uploads, in the foreground.
# Usage: start-photo-ftp.sh PHOTO_DIR [PORT] [PASSIVE_PORT_MIN] [PASSIVE_PORT_MAX]
# Run as root (vsftpd needs it to lock sessions into the folder). PHOTO_DIR
# is brisknot-server's <data_dir>/photos. Sessions are locked into its
# parent, so the game's remote photo folder is "/photos/". The FTP account
# may write nothing there but the one-time upload files brisknot-server
# makes writable for it, each cut off at 256 KiB.
set -eu
photo_dir=${1:?usage: start-photo-ftp.sh PHOTO_DIR [PORT] [PASV_MIN] [PASV_MAX]}
port=${2:-21}
pasv_min=${3:-30000}
pasv_max=${4:-30099}
upload_limit_bytes=262144  # kMaxPhotoUploadBytes of brisknot-server
here=$(dirname "$(readlink -f "$0")")

mkdir -p "$photo_dir"
photo_dir=$(readlink -f "$photo_dir")
root_dir=$(dirname "$photo_dir")
# The folder belongs to the club (an older set-up handed it to the ftp
# account, which could then store any name).
chown "$(stat -c %u:%g "$root_dir")" "$photo_dir"
chmod 0755 "$photo_dir"

runtime=$(mktemp -d /tmp/brisknot-ftp.XXXXXX)
mkdir -p "$runtime/empty"
chmod 0755 "$runtime" "$runtime/empty"
sed -e "s|@PORT@|$port|" -e "s|@ROOT_DIR@|$root_dir|" -e "s|@PASV_MIN@|$pasv_min|" \
    -e "s|@PASV_MAX@|$pasv_max|" -e "s|@EMPTY_DIR@|$runtime/empty|" \
    "$here/vsftpd.conf.in" > "$runtime/vsftpd.conf"
chmod 0600 "$runtime/vsftpd.conf"
# No file the sessions write grows past the limit (POSIX counts 512-byte blocks).
ulimit -f $((upload_limit_bytes / 512))
exec /usr/sbin/vsftpd "$runtime/vsftpd.conf"
