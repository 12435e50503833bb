#!/usr/bin/env bash
# Runs a command (normally ctest) with a Firebird server for the server tests:
#
#   scripts/with-test-server.sh ctest --output-on-failure
#
# Starts Debian's Firebird 3 server (/usr/sbin/firebird, installing the
# firebird3.0-server package when it is missing) on 127.0.0.1:3050 as the
# server's own user, with a lock folder and a data folder of its own, waits
# until it accepts connections, runs the command with
#
#   ZOBE_TEST_FB_SERVER    the server's name in database paths ("localhost")
#   ZOBE_TEST_FB_USER      SYSDBA
#   ZOBE_TEST_FB_PASSWORD  the package's SYSDBA password (never written to a file)
#   ZOBE_TEST_FB_DIR       a folder the server can read and write, for the
#                          tests' exercises
#
# and stops the server when the command ends, whatever its outcome (also on
# Ctrl+C). The command's exit status is returned.
#
# Where installing the package started its own service on port 3050, that
# server is used and left running. Starting the server needs root or sudo
# without a password prompt. Without them, or when port 3050 is taken by
# another program, the command runs without the variables and the server
# tests skip, saying why. ZOBE_TEST_FB=off skips the server on
# purpose; a ZOBE_TEST_FB_SERVER already set (a server of your own, with the
# three other variables) is used as it is.
set -uo pipefail

if [ $# -eq 0 ]; then
  echo "uso: $0 COMANDO [ARGUMENTOS...]" >&2
  exit 2
fi

PORT=3050
FB_SERVER=/usr/sbin/firebird
PASSWORD_FILE=/etc/firebird/3.0/SYSDBA.password
STATE=""
SUDO=()

say() { echo "servidor Firebird de teste: $*" >&2; }

port_open() { (exec 3<>"/dev/tcp/127.0.0.1/$PORT") 2>/dev/null; }

stop_server() {
  [ -n "$STATE" ] || return 0
  if [ -f "$STATE/server.pid" ]; then
    # Only the process this script started: its pid file and its executable.
    "${SUDO[@]}" start-stop-daemon --stop --quiet --oknodo --pidfile "$STATE/server.pid" \
      --exec "$FB_SERVER" --retry TERM/15/KILL/5 || say "não foi possível parar o servidor (pid $(cat "$STATE/server.pid"))"
  fi
  "${SUDO[@]}" rm -rf "$STATE"
  STATE=""
}

# A process of the package's server program running as the package's user
# (read from /proc: procps may be missing on a fresh machine).
package_server_running() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(cat "$p/comm" 2>/dev/null)" = firebird ] && [ "$(stat -c %U "$p" 2>/dev/null)" = firebird ] && return 0
  done
  return 1
}

# A server left behind by a run that was killed outright (its runner is gone)
# would hold the port for good: stop it by its own pid file.
stop_stale_servers() {
  local dir owner
  for dir in /tmp/zobetcepb-fbserver.*; do
    [ -f "$dir/owner" ] && [ -O "$dir" ] || continue
    owner=$(cat "$dir/owner")
    [ "$owner" != $$ ] || continue
    if ! kill -0 "$owner" 2>/dev/null; then
      if [ -f "$dir/server.pid" ]; then
        say "parando o servidor abandonado de $dir"
        "${SUDO[@]}" start-stop-daemon --stop --quiet --oknodo --pidfile "$dir/server.pid" \
          --exec "$FB_SERVER" --retry TERM/15/KILL/5
      fi
      "${SUDO[@]}" rm -rf "$dir"
    fi
  done
}

start_server() {
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
      SUDO=(sudo -n)
    else
      say "não iniciado: é preciso ser root ou ter sudo sem senha; os testes do servidor serão pulados"
      return 1
    fi
  fi
  if [ ! -x "$FB_SERVER" ]; then
    say "instalando o pacote firebird3.0-server"
    if ! "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        firebird3.0-server >&2; then
      "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq >&2
      if ! "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
          firebird3.0-server >&2; then
        say "não iniciado: o pacote firebird3.0-server não pôde ser instalado; os testes do servidor serão pulados"
        return 1
      fi
    fi
  fi
  local password
  password=$("${SUDO[@]}" sed -n 's/^ISC_PASSWORD=//p' "$PASSWORD_FILE" 2>/dev/null | head -n 1)
  password=${password%\"}
  password=${password#\"}
  if [ -z "$password" ]; then
    say "não iniciado: a senha do SYSDBA não está em $PASSWORD_FILE; os testes do servidor serão pulados"
    return 1
  fi

  # The server runs as its own user: it reaches this folder through the
  # group, and whatever the tests create under data/ inherits that group.
  STATE=$(mktemp -d /tmp/zobetcepb-fbserver.XXXXXX) || return 1
  mkdir "$STATE/data" "$STATE/lock"
  echo $$ >"$STATE/owner"
  # (The set-group-ID bit needs root when the runner is not in the group.)
  "${SUDO[@]}" chgrp firebird "$STATE" "$STATE/data" &&
    "${SUDO[@]}" chmod 0750 "$STATE" && "${SUDO[@]}" chmod 2770 "$STATE/data" &&
    "${SUDO[@]}" chown firebird:firebird "$STATE/lock" || {
      say "não iniciado: sem permissão para preparar $STATE"
      return 1
    }

  stop_stale_servers
  if port_open; then
    # Where installing the package started its service (a machine with an
    # init system), that server is the package's own, with the same
    # account: use it, and leave it running.
    if package_server_running; then
      say "usando o servidor do pacote que já atende na porta $PORT"
    else
      say "não iniciado: a porta $PORT já está em uso por outro programa; os testes do servidor serão pulados"
      return 1
    fi
  else
    # The default lock folder (/tmp/firebird) may belong to someone else:
    # the server gets one of its own.
    if ! "${SUDO[@]}" start-stop-daemon --start --quiet --background --make-pidfile \
        --pidfile "$STATE/server.pid" --chuid firebird:firebird --output "$STATE/server.log" \
        --exec "$FB_SERVER" -- -el "$STATE/lock"; then
      say "não iniciado: $FB_SERVER não pôde ser executado"
      return 1
    fi
    local waited=0 pid
    pid=$(cat "$STATE/server.pid")
    until port_open; do
      if [ ! -d "/proc/$pid" ]; then
        say "o servidor terminou ao iniciar: $(cat "$STATE/server.log" 2>/dev/null)"
        return 1
      fi
      if [ "$waited" -ge 300 ]; then
        say "o servidor não aceitou conexões na porta $PORT em 30 s"
        return 1
      fi
      sleep 0.1
      waited=$((waited + 1))
    done
  fi

  # The account and the data folder work: a database made and dropped
  # through the server (the password goes through the environment, never
  # on a command line).
  if ! printf "CREATE DATABASE 'localhost:%s/probe.fdb';\nDROP DATABASE;\n" "$STATE/data" |
      ISC_USER=SYSDBA ISC_PASSWORD="$password" isql-fb -q -b >"$STATE/probe.log" 2>&1; then
    say "o servidor não aceitou a conta ou a pasta de dados: $(cat "$STATE/probe.log"); os testes do servidor serão pulados"
    return 1
  fi
  export ZOBE_TEST_FB_SERVER=localhost ZOBE_TEST_FB_USER=SYSDBA ZOBE_TEST_FB_PASSWORD="$password" \
         ZOBE_TEST_FB_DIR="$STATE/data"
  say "pronto em localhost:$PORT (pasta $STATE)"
  return 0
}

if [ "${ZOBE_TEST_FB:-}" = "off" ]; then
  say "desligado (ZOBE_TEST_FB=off); os testes do servidor serão pulados"
  unset ZOBE_TEST_FB_SERVER
  exec "$@"
fi
if [ -n "${ZOBE_TEST_FB_SERVER:-}" ]; then
  exec "$@"
fi

trap stop_server EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
start_server || stop_server
"$@"
exit $?
