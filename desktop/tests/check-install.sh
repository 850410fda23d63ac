#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what lands there:
# the program, the menu entry, the icons and the metadata, each valid.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

fail=0
expect() {
    if [ ! -e "$prefix/$1" ]; then
        echo "missing: $1"
        fail=1
    fi
}
expect bin/abacuro
expect bin/abacuro-progress
expect bin/abacuro-class
library=$(cd "$prefix" && find . -path '*/abacuro/libabacuro_history.so' | head -n 1)
if [ -z "$library" ]; then
    echo "missing: the journal's library, lib/.../abacuro/libabacuro_history.so"
    fail=1
fi
if [ -z "$(cd "$prefix" && find . -path '*/abacuro/libabacuro_classlink.so')" ]; then
    echo "missing: the class library, lib/.../abacuro/libabacuro_classlink.so"
    fail=1
fi
expect share/applications/org.abacuro.Abacuro.desktop
expect share/metainfo/org.abacuro.Abacuro.metainfo.xml
expect share/doc/abacuro/copyright
expect share/icons/hicolor/scalable/apps/org.abacuro.Abacuro.svg
for size in 32 48 64 128 256; do
    png=share/icons/hicolor/${size}x${size}/apps/org.abacuro.Abacuro.png
    expect "$png"
    if [ -e "$prefix/$png" ]; then
        dims=$(file -b "$prefix/$png" | grep -o '[0-9]* x [0-9]*' | head -n 1)
        if [ "$dims" != "$size x $size" ]; then
            echo "wrong size: $png is $dims"
            fail=1
        fi
    fi
done

# Nothing outside the standard places.
unexpected=$(cd "$prefix" && find . -type f | grep -v -E '^\./(bin/abacuro(-progress|-class)?$|lib(/[^/]+)?/abacuro/libabacuro_(history|classlink)\.so$|share/(applications|metainfo|icons/hicolor|doc/abacuro)/)' || true)
if [ -n "$unexpected" ]; then
    echo "unexpected files: $unexpected"
    fail=1
fi

# The installed programs find the journal's library: the game loads it (here
# to export the history) and never links Qt SQL; the progress window links it.
if readelf -d "$prefix/bin/abacuro" | grep -q 'NEEDED.*\(Qt6Sql\|abacuro_history\)'; then
    echo "the game links the journal's library or Qt SQL, which it should load only when needed"
    fail=1
fi
for program in abacuro-progress abacuro-class; do
    if ldd "$prefix/bin/$program" | grep -q 'not found'; then
        echo "the installed $program misses a library:"
        ldd "$prefix/bin/$program" | grep 'not found'
        fail=1
    fi
done
data=$(mktemp -d)
trap 'rm -rf "$prefix" "$data"' EXIT
if ! XDG_DATA_HOME=$data XDG_CONFIG_HOME=$data XDG_RUNTIME_DIR=$data \
    "$prefix/bin/abacuro" --export-history "$data/history.csv" \
    || ! head -n 1 "$data/history.csv" | grep -q '^time,operation,'; then
    echo "the installed game could not export the practice history"
    fail=1
fi

desktop-file-validate "$prefix/share/applications/org.abacuro.Abacuro.desktop" || fail=1
appstreamcli validate --no-net "$prefix/share/metainfo/org.abacuro.Abacuro.metainfo.xml" || fail=1
grep -q '^Icon=org.abacuro.Abacuro$' "$prefix/share/applications/org.abacuro.Abacuro.desktop" || {
    echo "the menu entry does not name the icon"
    fail=1
}

# The menu entry and the metadata speak each language the program speaks.
entry=$prefix/share/applications/org.abacuro.Abacuro.desktop
metainfo=$prefix/share/metainfo/org.abacuro.Abacuro.metainfo.xml
for ts in "$(dirname "${BASH_SOURCE[0]}")"/../../translations/abacuro_*.ts; do
    language=$(basename "$ts" .ts)
    language=${language#abacuro_}
    for key in "GenericName\\[$language\\]" "Comment\\[$language\\]" "Keywords\\[$language\\]"; do
        grep -q "^$key=" "$entry" || {
            echo "the menu entry has no ${key//\\/} line"
            fail=1
        }
    done
    sed -n '/^\[Desktop Action progress\]/,$p' "$entry" | grep -q "^Name\\[$language\\]=" || {
        echo "the menu entry's progress action has no Name[$language]"
        fail=1
    }
    for element in summary p; do
        grep -q "<$element xml:lang=\"$language\">" "$metainfo" || {
            echo "the metadata has no $element in $language"
            fail=1
        }
    done
done

# The texts each language's readers asked for: in that language's lines of the entry, and in
# its elements of the metadata, whose line breaks read as blanks.
says_in_entry() {
    grep "\[$1\]=" "$entry" | grep -qF -- "$2" || {
        echo "the menu entry does not say in $1: $2"
        fail=1
    }
}
says_in_metadata() {
    tr -s '[:space:]' ' ' <"$metainfo" | grep -o "<[a-z]* xml:lang=\"$1\">[^<]*<" | grep -qF -- "$2" || {
        echo "the metadata does not say in $1: $2"
        fail=1
    }
}
says_in_entry de 'Comment[de]=Plus-, Minus- und Malaufgaben gegen die Uhr üben'
says_in_entry de 'Einmaleins'
says_in_entry fr 'Suivi des progrès'
says_in_entry fr 'tables de multiplication'
says_in_entry es 'Progreso de la práctica'
says_in_entry es 'tablas de multiplicar'
says_in_metadata de 'großen, gut lesbaren Ziffern'
says_in_metadata de 'mit Hilfe gelöste Aufgaben'
says_in_metadata de 'speichert Abacuro einen Übungsverlauf auf dem Familiencomputer'
says_in_metadata de 'Einspluseins und Einmaleins bis 12'
says_in_metadata fr 'gros chiffres bien lisibles'
says_in_metadata fr 'le score en pourcentage'
says_in_metadata fr "les tables d'addition et de multiplication jusqu'à 12"
says_in_metadata fr 'La fenêtre Suivi des progrès'
says_in_metadata es 'Entrena la rapidez en el cálculo mental'
says_in_metadata es 'cifras grandes y claras'
says_in_metadata es 'la corrige'
says_in_metadata es 'las tablas de sumar y multiplicar hasta el 12'
says_in_metadata es 'cuánto ha tardado'

exit $fail
