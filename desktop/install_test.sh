#!/usr/bin/env bash
# The installation as a user meets it:
#   install_test.sh <cmake> <build folder> <desktop-file-validate> <appstreamcli>
# installs the build into a temporary DESTDIR, validates the menu entries and the metadata, and
# starts each program by its menu entry's command with a fresh home until its first window shows
# (the environment sets the launch probe); each must have made its per-user copy, and the
# installed tree must be exactly as installed.
set -euo pipefail
cmake=$1
build=$2
desktop_file_validate=$3
appstreamcli=$4
prefix=/usr

work=$(mktemp -d)
cleanup() {
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "install_test: $*" >&2
  exit 1
}

root=$work/root
DESTDIR=$root "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" ||
  { cat "$work/install.log" >&2; fail "cmake --install failed"; }
installed=$root$prefix

# Everything lies below the prefix, as files of their own (no link back into the build tree).
outside=$(find "$root" -mindepth 1 -not -path "$installed" -not -path "$installed/*" \
  -not -path "$root/usr")
[ -z "$outside" ] || fail "installed outside the prefix: $outside"
links=$(find "$installed" -type l)
[ -z "$links" ] || fail "installed links: $links"
for f in bin/lumeno bin/didede lib/lumeno/lumeno lib/lumeno/点读/Didede; do
  [ -x "$installed/$f" ] || fail "$f is not installed as a program"
done
for f in lib/lumeno/.installed lib/lumeno/点读/.installed lib/lumeno/dkl.ocb \
  lib/lumeno/点读/SETTING/SetFile.dat share/metainfo/org.lumeno.lumeno.metainfo.xml \
  share/metainfo/org.lumeno.didede.metainfo.xml share/doc/lumeno/LICENSE-song-latin.txt; do
  [ -f "$installed/$f" ] || fail "$f is not installed"
done
for name in lumeno didede; do
  [ -f "$installed/share/icons/hicolor/scalable/apps/$name.svg" ] || fail "no scalable icon of $name"
  for size in 16 22 24 32 48 64 128 256; do
    png=$installed/share/icons/hicolor/${size}x${size}/apps/$name.png
    [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
      fail "no ${size}px PNG icon of $name"
  done
done

# Menu entries and metadata.
[ -x "$desktop_file_validate" ] || fail "desktop-file-validate is missing (scripts/setup installs it)"
[ -x "$appstreamcli" ] || fail "appstreamcli is missing (scripts/setup installs it)"
for name in lumeno didede; do
  "$desktop_file_validate" "$installed/share/applications/$name.desktop" ||
    fail "$name.desktop is not valid"
  "$appstreamcli" validate --no-net --pedantic \
    "$installed/share/metainfo/org.lumeno.$name.metainfo.xml" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log" >&2; fail "org.lumeno.$name.metainfo.xml is not valid"; }
done

# The installed tree as a user finds it: read-only, and its state noted to compare afterwards.
chmod -R a-w "$installed"
snapshot() { (cd "$installed" && find . -printf '%p %y %s %m %T@\n' | LC_ALL=C sort); }
snapshot >"$work/before"

home=$work/home
mkdir -p "$home"
for name in lumeno didede; do
  command=$(sed -n 's/^Exec=//p' "$installed/share/applications/$name.desktop")
  # The menu starts the command as the desktop would: by the PATH, with the user's home.
  output=$(env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" PATH="$installed/bin:$PATH" \
    sh -c "$command" 2>&1) || { echo "$output" >&2; fail "$name did not start"; }
  grep -q '^first window shown: ' <<<"$output" || { echo "$output" >&2; fail "$name showed no window"; }
done

# Each program made its per-user copy of the data, without the program files.
lumeno_copy=$home/.local/share/lumeno
didede_copy=$home/.local/share/Didede
for f in "$lumeno_copy/.copied-from-installation" "$lumeno_copy/dkl.ocb" \
  "$didede_copy/.copied-from-installation" "$didede_copy/SETTING/SetFile.dat"; do
  [ -f "$f" ] || fail "the per-user copy lacks $f"
done
for f in "$lumeno_copy/lumeno" "$lumeno_copy/点读" "$lumeno_copy/.installed" \
  "$didede_copy/Didede" "$didede_copy/.installed"; do
  [ ! -e "$f" ] || fail "the per-user copy holds $f"
done

snapshot >"$work/after"
diff "$work/before" "$work/after" >&2 || fail "the installed tree was written"
echo "install_test: installed, validated, both programs started on their per-user copies"
