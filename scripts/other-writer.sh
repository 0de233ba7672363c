# other_writer PATH: the first of "/", the folders down to $1 and $1 itself (when it exists) that
# another user could change, printed as `"<path>" (owner uid N, mode 0NNNN):
# why`; nothing when none can. It is the rule the service applies to its
# settings file before it runs the file's commands (docs/security.md, "The
# settings file"): each entry belongs to root or to this user, none is
# writable by its group or by all (a sticky folder such as /tmp included), none
# is a link. Sourced by scripts/run.sh; scripts/other-writer-test.sh tests it.
other_writer() {
  local entry="" part owner mode why
  local -a parts
  IFS=/ read -ra parts <<<"${1#/}"
  for part in "" "${parts[@]}"; do
    [ -n "$part" ] || [ -z "$entry" ] || continue
    entry=${entry%/}/$part
    [ -e "$entry" ] || [ -L "$entry" ] || return 0
    read -r owner mode < <(stat -c '%u %a' -- "$entry")
    why=""
    if [ -L "$entry" ]; then
      why="is a symbolic link"
    elif [ "$owner" -ne 0 ] && [ "$owner" -ne "$(id -u)" ]; then
      why="belongs to the user of uid $owner"
    elif (((8#$mode) & 8#022)); then
      why="is writable by its group or by all"
    fi
    if [ -n "$why" ]; then
      printf '"%s" (owner uid %s, mode %04o): %s\n' "$entry" "$owner" "$((8#$mode))" "$why"
      return 0
    fi
  done
}
