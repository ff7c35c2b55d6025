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
desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
# The desktop entry without a remark: desktop-file-validate says its warnings and hints too.
remarks=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$remarks" ] ||
    { echo "$remarks" >&2; echo "desktop-file-validate has remarks on the desktop entry" >&2; exit 1; }
# The metainfo without a remark of any severity but one: the capitals of the id, which the names
# of the program's files share.
report=$(appstreamcli validate --no-net --strict --pedantic "$metainfo" 2>&1) || { echo "$report" >&2; exit 1; }
others=$(grep -E '^[EWIP]: ' <<<"$report" | grep -v ' cid-contains-uppercase-letter ' || true)
if [ -n "$others" ]; then
    echo "$report" >&2
    echo "appstreamcli has remarks on the metainfo" >&2
    exit 1
fi
# The menu's and the software centre's texts in each language the program speaks: a caption for
# each screenshot.
screenshots=$(grep -c '<screenshot[ >]' "$metainfo")
for lang in de es fr; do
    for entry in "GenericName\[$lang\]=" "Comment\[$lang\]=" "Keywords\[$lang\]="; do
        grep -q "^$entry" "$desktop" || { echo "the desktop entry has no ${entry//\\/} line" >&2; exit 1; }
    done
    for tag in summary p li; do
        grep -q "<$tag xml:lang=\"$lang\">" "$metainfo" || { echo "the metainfo has no $tag in $lang" >&2; exit 1; }
    done
    [ "$(grep -c "<caption xml:lang=\"$lang\">" "$metainfo")" -eq "$screenshots" ] ||
        { echo "not every screenshot of the metainfo has a caption in $lang" >&2; exit 1; }
done
# Each screenshot the metainfo names is one that scripts/screenshot makes into docs/.
docs=$(dirname "$0")/../docs
for image in $(sed -n 's|.*<image>https://tarnwick.org/screenshots/\(.*\)</image>.*|\1|p' "$metainfo"); do
    [ -f "$docs/$image" ] || { echo "the metainfo names a screenshot not in docs/: $image" >&2; exit 1; }
done
[ "$(grep -c '<image>' "$metainfo")" -eq "$screenshots" ] ||
    { echo "a screenshot of the metainfo is not at https://tarnwick.org/screenshots/" >&2; exit 1; }
echo "desktop entry and metainfo valid: $(tail -n 1 <<<"$report")"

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
