#!/usr/bin/env bash
# Adds a class to Telkiran's classroom database: a login for the class's
# computers and one for its teacher. Run it as a superuser of the server:
#
#   sudo -u postgres telkiran-add-class.sh [--database telkiran] [--server NAME] CLASS
#
# CLASS is 1 to 40 of a-z, 0-9 and _ (for example 3a). The computers'
# password is made here and printed, with the lines for the computers'
# pg_service.conf and for the game's settings. The teacher's password is asked
# for twice, or read from the first line of the input when that is not a
# terminal; it is never printed and belongs on the teacher's computer only.
# psql reaches the server as PGHOST, PGPORT and PGUSER say.
set -euo pipefail

database=telkiran
server=$(hostname -f 2>/dev/null || hostname)
while (($# > 1)); do
  case "$1" in
    --database) database=$2; shift 2 ;;
    --server) server=$2; shift 2 ;;
    *) break ;;
  esac
done
if (($# != 1)); then
  echo "usage: $0 [--database NAME] [--server NAME] CLASS" >&2
  exit 2
fi
class=$1
if [[ ! $class =~ ^[a-z0-9_]{1,40}$ ]]; then
  echo "$0: a class name is 1 to 40 of a-z, 0-9 and _, not '$class'" >&2
  exit 2
fi

if [[ -t 0 ]]; then
  read -rs -p "Password for the teacher of $class: " teacher_password; echo >&2
  read -rs -p "Once more: " again; echo >&2
  if [[ $teacher_password != "$again" ]]; then
    echo "$0: the two passwords differ" >&2
    exit 1
  fi
else
  IFS= read -r teacher_password || true
fi
if [[ -z $teacher_password ]]; then
  echo "$0: the teacher needs a password" >&2
  exit 1
fi

# Letters and digits only, so it can stand anywhere in a libpq file as it is.
computers_password=$(head -c 64 /dev/urandom | base64 -w0 | tr -dc 'A-Za-z0-9' | head -c 24)

# psql's \set takes a quoted text with '' for a quote and \\ for a backslash.
quoted_teacher=${teacher_password//\\/\\\\}
quoted_teacher=${quoted_teacher//\'/\'\'}

# The passwords go through psql's input, not its command line, where every
# account on this computer could see them.
psql -X -q -v ON_ERROR_STOP=1 -d "$database" >/dev/null <<EOF
\\set class '$class'
\\set computers_password '$computers_password'
\\set teacher_password '$quoted_teacher'
CALL telkiran.add_class(:'class', :'computers_password', :'teacher_password');
EOF

cat <<EOF
Class $class added: logins telkiran_${class}_computers and telkiran_${class}_teacher.

On every computer of the class, in /etc/postgresql-common/pg_service.conf
(readable by every account that plays; the login can only hand in exercises
and read the class's names):

[telkiran-$class]
host=$server
dbname=$database
user=telkiran_${class}_computers
password=$computers_password
sslmode=require

and in /etc/xdg/telkiran/telkiran.conf:

[results]
database=telkiran-$class
[locked]
database=true

On the teacher's computer only, in the teacher's own ~/.pg_service.conf:

[telkiran-$class-teacher]
host=$server
dbname=$database
user=telkiran_${class}_teacher
sslmode=require

with the teacher's password in ~/.pgpass (mode 0600):
$server:5432:$database:telkiran_${class}_teacher:<the teacher's password>
EOF
