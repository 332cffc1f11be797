#!/bin/bash
# `make run` with a settings folder of its own, on temporary folders: the program this
# build made is installed there and started offscreen, and must keep its settings in the
# folder make prepared, not in the machine-wide one. Without SETTINGS_DIR, make starts
# the program itself, which then keeps to its default folder.
# Usage: makerun_test.sh SOURCE_FOLDER BUILD_FOLDER
set -u
sources=$1
construction=$2
racine=$(mktemp -d)
programme=$racine/programme
parametres=$racine/parametres
make_pid=
finir() {
    [ -z "$make_pid" ] || kill -- -"$make_pid" 2>/dev/null
    rm -rf "$racine"
}
trap finir EXIT
echec() {
    echo "ÉCHEC : $*"
    cat "$racine/make.log" 2>/dev/null
    exit 1
}

unset PLIXOR_WINDOWS_DIR DISPLAY WAYLAND_DISPLAY
QT_QPA_PLATFORM=offscreen setsid make -C "$sources" -o build-release run \
    RELEASE_DIR="$construction" PREFIX="$programme" SETTINGS_DIR="$parametres" \
    SETTINGS_GROUP="$(id -gn)" >"$racine/make.log" 2>&1 </dev/null &
make_pid=$!

ini=$parametres/plixor_boucherie.ini
for _ in $(seq 600); do
    grep -qxF "database=$programme/plixor_boucherie.mdb" "$ini" 2>/dev/null && break
    kill -0 "$make_pid" 2>/dev/null || echec "make run s'est arrêté"
    sleep 0.2
done
grep -qxF "database=$programme/plixor_boucherie.mdb" "$ini" ||
    echec "aucun réglage écrit dans $parametres"
[ -e "$programme/plixor_boucherie.mdb" ] || echec "pas de base créée dans $programme"
[ "$(stat -c %a "$parametres")" = 2775 ] || echec "dossier des paramètres non préparé"
sleep 1
kill -0 "$make_pid" 2>/dev/null || echec "le programme ne tourne plus"

defaut=$(make -s -C "$sources" -n -o build-release run PREFIX="$programme")
grep -qxF "\"$programme/plixor_boucherie\"" <<<"$defaut" ||
    echec "sans SETTINGS_DIR, make run ne lance pas le programme lui-même : $defaut"
echo "make run SETTINGS_DIR : programme lancé sur $parametres"
