#!/bin/sh
# Fails when the program itself needs a library it opens only when first used: each one
# named here would again be mapped and relocated, with its own dependencies, at every start.
# $1 objdump, $2 the program.
needed=$("$1" -p "$2" | awk '$1 == "NEEDED" { print $2 }')
[ -n "$needed" ] || { echo "no NEEDED entries read from $2" >&2; exit 1; }
found=$(printf '%s\n' "$needed" |
        grep -E '^lib(crypto|ssl|sodium|xml2|pq|curl(-gnutls)?|zint|xlsxwriter|minizip|freexl)\.so' || true)
[ -z "$found" ] || { printf '%s needs, at every start:\n%s\n' "$2" "$found" >&2; exit 1; }
