# Sourced by the benchmark scripts.
# start_loopback_club SERVER CIPHER FOLDER: starts SERVER on loopback with its
# data under FOLDER and makes the member Bench; sets club_pid, club_port and
# club_password (Bench's password as the saved log-in stores it).
start_loopback_club() {
  printf 'data_dir = %s/club\nhttp_port = 0\nrelay_port = 0\n' "$3" > "$3/club.conf"
  "$1" --config "$3/club.conf" > "$3/club.out" &
  club_pid=$!
  until grep -q listening "$3/club.out" 2>/dev/null; do sleep 0.05; done
  club_port=$(sed -n 's/listening http=\([0-9]*\).*/\1/p' "$3/club.out")
  curl -s -d 'nick=Bench&pw=secret1&city=Moscow&country1=Russia&country2=1-001&sex=M&email=a@b.c&dater=01.01.2026&R01=x&R02=x&R03=x&R04=0&R05=0&R06=0' \
    "http://127.0.0.1:$club_port/account" > /dev/null
  club_password=$("$2" encode 20967 secret1)
}

# name_club HOME PORT: the game whose data home is HOME uses the club on PORT
# and logs in there as Bench at start.
name_club() {
  mkdir -p "$1/Qel"
  echo "http://127.0.0.1:$2" > "$1/Qel/ClubAddress.txt"
  printf 'Qel User File\r\nBench\r\n%s\r\n' "$club_password" > "$1/Qel/QelUser.qel"
}
