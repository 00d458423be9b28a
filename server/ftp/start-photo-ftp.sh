#!/bin/sh
# Starts vsftpd for the club's photo uploads, in the foreground.
# Usage: start-photo-ftp.sh PHOTO_DIR [PORT] [PASSIVE_PORT_MIN] [PASSIVE_PORT_MAX]
# Run as root (vsftpd needs it to lock sessions into the folder). PHOTO_DIR
# is brisknot-server's <data_dir>/photos; it is handed to the ftp account.
# Sessions are locked into PHOTO_DIR's parent, which vsftpd requires to be
# unwritable for them, so the game's remote photo folder is "/photos/".
set -eu
photo_dir=${1:?usage: start-photo-ftp.sh PHOTO_DIR [PORT] [PASV_MIN] [PASV_MAX]}
port=${2:-21}
pasv_min=${3:-30000}
pasv_max=${4:-30099}
here=$(dirname "$(readlink -f "$0")")

mkdir -p "$photo_dir"
photo_dir=$(readlink -f "$photo_dir")
root_dir=$(dirname "$photo_dir")
chown ftp "$photo_dir"
chmod 0755 "$photo_dir"

runtime=$(mktemp -d /tmp/brisknot-ftp.XXXXXX)
mkdir -p "$runtime/empty"
chmod 0755 "$runtime" "$runtime/empty"
sed -e "s|@PORT@|$port|" -e "s|@ROOT_DIR@|$root_dir|" -e "s|@PASV_MIN@|$pasv_min|" \
    -e "s|@PASV_MAX@|$pasv_max|" -e "s|@EMPTY_DIR@|$runtime/empty|" \
    "$here/vsftpd.conf.in" > "$runtime/vsftpd.conf"
chmod 0600 "$runtime/vsftpd.conf"
exec /usr/sbin/vsftpd "$runtime/vsftpd.conf"
