#!/usr/bin/env bash
# The zsh completion parses; the fish completion parses and offers options
# and the program's own names, of the --category already typed.
# $1: the build's cli/ folder.
set -euo pipefail
cli_dir=$1
zsh -n "$cli_dir/zsh/_quorvel-cli"
fish --no-execute "$cli_dir/fish/quorvel-cli.fish"
got=$(PATH="$cli_dir:$PATH" fish -c "source '$cli_dir/fish/quorvel-cli.fish'
  complete -C 'quorvel-cli --category Fu'
  complete -C 'quorvel-cli --category \"Mass and Weight\" --from \"pound [t'
  complete -C 'quorvel-cli --form'")
want=$'Fuel Economy\tcategory of the units\npound [troy]\tunit to convert from\n--format\tnumber format'
if [ "$got" != "$want" ]; then
  printf 'fish completions:\n%s\nwanted:\n%s\n' "$got" "$want"
  exit 1
fi
echo "zsh and fish completions: all checks passed"
