#!/bin/bash
# The Debian package on this machine, as a shop gets it: installed with dpkg, the program
# started by a shop user (a member of the group users, not root) who thereby creates the
# database, a backup and the settings; then the same package installed again, an upgrade
# to a rebuilt package of a higher revision, the removal and the purge. The shop's files
# must come out of each step byte for byte, mode and owner unchanged.
#
# Runs as root only, and only where no copy of the program is installed: it installs into
# /opt/plixor-boucherie and /var/lib/plixor-boucherie, and takes away at the end what it
# put there.
set -euo pipefail

racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="$racine/build/release"
paquet=plixor-boucherie
# The install paths, as packaging/chemins.cmake sets them.
chemin() { sed -n "s/^set($1 \(.*\))\$/\1/p" "$racine/packaging/chemins.cmake"; }
programme=$(chemin PLIXOR_DOSSIER_PAQUET)
executable="$programme/plixor_boucherie"
outils="$programme/plixor_outils"
parametres=$(chemin PLIXOR_DOSSIER_PARAMETRES)
groupe=$(chemin PLIXOR_GROUPE)

etape() { echo "package-test: $*"; }
passer() {
    echo "package-test: skipped: $*"
    exit 0
}
echec() {
    echo "package-test: FAILED: $*" >&2
    exit 1
}

[ "$(id -u)" -eq 0 ] || passer "dpkg needs root (sudo make package-test)."
if dpkg-query -W "$paquet" >/dev/null 2>&1; then
    passer "dpkg knows $paquet on this machine; it is left alone."
fi
for dossier in "$programme" "$parametres"; do
    [ ! -e "$dossier" ] || passer "$dossier exists: a shop may work here; it is left alone."
done

travail="$(mktemp -d)"
nettoyer() {
    dpkg --purge "$paquet" >/dev/null 2>&1 || true
    rm -rf "$programme" "$parametres" "$travail"
}
trap nettoyer EXIT

etape "building the package"
make -C "$racine" --no-print-directory package
architecture="$(dpkg --print-architecture)"
premier="$(ls "$construction"/"$paquet"_*-1_"$architecture".deb)"
(cd "$construction" && cpack -G DEB -D CPACK_DEBIAN_PACKAGE_RELEASE=2 -B "$travail/revision2") \
    >/dev/null
second="$(ls "$travail"/revision2/"$paquet"_*-2_"$architecture".deb)"
version_premier="$(dpkg-deb -f "$premier" Version)"
version_second="$(dpkg-deb -f "$second" Version)"
dpkg --compare-versions "$version_second" gt "$version_premier" ||
    echec "the rebuilt package $version_second is not newer than $version_premier"

# A folder the shop's users write: root's, group users, setgid, mode 2775.
verifier_dossier() {
    [ "$(stat -c '%a %U %G' "$1")" = "2775 root $groupe" ] ||
        echec "$1 is $(stat -c '%a %U %G' "$1"), not 2775 root $groupe"
}

verifier_installe() {
    [ "$(dpkg-query -W -f='${Status} ${Version}' "$paquet")" = "install ok installed $1" ] ||
        echec "$paquet $1 is not installed"
    [ -x "$executable" ] || echec "no program at $executable"
    [ -x "$outils" ] || echec "no companion command at $outils"
    verifier_dossier "$programme"
    verifier_dossier "$parametres"
}

verifier_menu() {
    local entree=/usr/share/applications/plixor-boucherie.desktop
    grep -qx 'Name=Boucherie PLIXOR' "$entree" || echec "no French name in $entree"
    grep -qx "Exec=$executable" "$entree" || echec "$entree does not start $executable"
    if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entree"; fi
    for icone in scalable/apps/plixor-boucherie.svg 48x48/apps/plixor-boucherie.png \
        256x256/apps/plixor-boucherie.png; do
        [ -s "/usr/share/icons/hicolor/$icone" ] || echec "no icon $icone"
    done
}

verifier_dependances() {
    local manquantes
    manquantes="$(ldd "$executable" "$outils" | grep 'not found' || true)"
    [ -z "$manquantes" ] || echec "libraries not found: $manquantes"
    local dependances
    dependances="$(dpkg-query -W -f='${Depends}' "$paquet")"
    for nom in libqt6widgets6 libqt6sql6 libqt6sql6-sqlite libqt6svg6 libsqlite3-0 \
        fonts-liberation; do
        grep -qE "(^|, )$nom( |,|$)" <<<"$dependances" || echec "$paquet does not depend on $nom"
    done
    if dpkg -L "$paquet" | grep -E '\.(mdb|ini|wmf|log)$|/Sauvegardes'; then
        echec "the package carries a file of the shop"
    fi
}

# The settings file records that this start's backup is number $1.
numero_sauvegarde() {
    grep -Eqx "sauvegardes numero= ?$1" "$parametres/plixor_boucherie.ini" 2>/dev/null
}

# The program started by a shop user, offscreen, until its database, settings file and
# this start's backup (number $1) are there, then stopped as at a shutdown (SIGTERM),
# which it must end cleanly from.
demarrer() {
    local journal="$travail/demarrage-$1.log"
    setpriv --reuid=nobody --regid="$groupe" --clear-groups \
        env -i PATH=/usr/bin:/bin HOME=/nonexistent QT_QPA_PLATFORM=offscreen \
        "$executable" >"$journal" 2>&1 &
    local processus=$!
    for _ in $(seq 100); do
        if [ -s "$programme/plixor_boucherie.mdb" ] && numero_sauvegarde "$1"; then
            break
        fi
        kill -0 "$processus" 2>/dev/null || break
        sleep 0.2
    done
    sleep 1
    kill -TERM "$processus" 2>/dev/null || true
    local sortie=0
    wait "$processus" || sortie=$?
    [ "$sortie" -eq 0 ] || { cat "$journal" >&2; echec "the program ended with status $sortie"; }
    numero_sauvegarde "$1" ||
        { cat "$journal" >&2; echec "the program did not start (no backup number $1)"; }
    [ "$(head -c 15 "$programme/plixor_boucherie.mdb")" = "SQLite format 3" ] ||
        echec "no database created"
    [ ! -e "$programme/plixor_boucherie.mdb-wal" ] || echec "the database was not closed"
}

# Content, mode and owner of every file and folder of the shop (the two programs aside).
empreinte() {
    find "$programme" "$parametres" -mindepth 1 ! -path "$executable" ! -path "$outils" \
        -printf '%p %m %u:%g\n' | sort
    find "$programme" "$parametres" -type f ! -path "$executable" ! -path "$outils" -print0 |
        sort -z |
        xargs -0 sha256sum
}

verifier_donnees() {
    empreinte >"$travail/apres"
    diff -u "$travail/avant" "$travail/apres" >&2 || echec "the shop's files changed $1"
    etape "the shop's files are untouched $1"
}

etape "installing $version_premier"
dpkg -i "$premier"
verifier_installe "$version_premier"
verifier_menu
verifier_dependances

etape "starting the program twice as a shop user"
demarrer 1
demarrer 2
[ "$(stat -c '%G' "$programme/plixor_boucherie.mdb")" = "$groupe" ] ||
    echec "the database is not in the group $groupe"
[ -s "$programme/Sauvegardes/plixor_boucherie_2.mdb" ] || echec "no backup made"
# The companion command finds the program's database through the same settings file.
verification="$(setpriv --reuid=nobody --regid="$groupe" --clear-groups \
    env -i PATH=/usr/bin:/bin HOME=/nonexistent "$outils" verifier)" ||
    echec "plixor_outils verifier: $verification"
[ "$verification" = "Journal intègre" ] || echec "plixor_outils verifier: $verification"
cp "$racine/tests/fixtures/boutique.wmf" "$programme/feuille a entete.wmf"
empreinte >"$travail/avant"
ls -l "$programme" "$programme/Sauvegardes" "$parametres"

etape "installing $version_premier again"
dpkg -i "$premier"
verifier_installe "$version_premier"
verifier_donnees "by the reinstall"

etape "upgrading to $version_second"
dpkg -i "$second"
verifier_installe "$version_second"
verifier_donnees "by the upgrade"

etape "starting the upgraded program on the kept database"
demarrer 3
empreinte >"$travail/avant"

etape "removing the package"
dpkg --remove "$paquet"
[ ! -e "$executable" ] || echec "the program is still there"
[ ! -e /usr/share/applications/plixor-boucherie.desktop ] || echec "the menu entry is still there"
verifier_donnees "by the removal"

etape "purging the package"
dpkg --purge "$paquet"
verifier_donnees "by the purge"

etape "passed"
