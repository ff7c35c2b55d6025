#!/usr/bin/env bash
# Installs the build to a temporary prefix, or unpacks the Debian package made from it, and
# checks what a desktop needs: the program, its .desktop file and metainfo (each validated),
# its icons; then starts the installed program on the offscreen platform.
# Usage: check-install.sh BUILD_DIR APP_ID [--package]
set -euo pipefail

build=$1
app_id=$2
mode=${3:-}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

if [ "$mode" = "--package" ]; then
    (cd "$build" && cpack -G DEB -B "$root/package" >"$root/cpack.log" 2>&1) || { cat "$root/cpack.log"; exit 1; }
    deb=$(ls "$root"/package/*.deb)
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "package: $(basename "$deb"), depends: $depends"
    case "$depends" in
        *libqt6widgets6*) ;;
        *) echo "the package does not depend on Qt's widgets library" >&2; exit 1 ;;
    esac
    dpkg-deb -x "$deb" "$root/unpacked"
    prefix=$root/unpacked/usr
else
    cmake --install "$build" --prefix "$root/prefix" >/dev/null
    prefix=$root/prefix
fi

for file in bin/tarnwick share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
            share/icons/hicolor/32x32/apps/$app_id.png share/icons/hicolor/256x256/apps/$app_id.png; do
    [ -e "$prefix/$file" ] || { echo "missing: $file" >&2; exit 1; }
done
desktop-file-validate "$prefix/share/applications/$app_id.desktop"
# The menu's texts in each language the program speaks.
for lang in de es fr; do
    for entry in "GenericName\[$lang\]=" "Comment\[$lang\]=" "Keywords\[$lang\]="; do
        grep -q "^$entry" "$prefix/share/applications/$app_id.desktop" ||
            { echo "the desktop entry has no ${entry//\\/} line" >&2; exit 1; }
    done
    grep -q "<summary xml:lang=\"$lang\">" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
        { echo "the metainfo has no summary in $lang" >&2; exit 1; }
done
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml"

# The program runs until its window is closed: still running after three seconds is a start. Its
# settings are in a folder of its own, not the user's.
status=0
XDG_CONFIG_HOME="$root/config" QT_QPA_PLATFORM=offscreen timeout 3 "$prefix/bin/tarnwick" 2>"$root/stderr" || status=$?
if [ "$status" -ne 124 ]; then
    echo "the installed program ended with $status:" >&2
    cat "$root/stderr" >&2
    exit 1
fi
echo "installed program started"
