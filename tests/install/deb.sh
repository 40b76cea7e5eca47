#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The .deb: CPack builds it from this build folder; its control data and file list are what a
# Debian system needs; dpkg installs it into a throwaway root, the desktop's validators accept what
# it put there, and the installed program runs once in a real X server as a user who may not write
# into its folder, so its settings file goes to that user's configuration folder.
# Usage: deb.sh BUILD_DIR SOURCE_DIR VERSION
build_dir=$1
source_dir=$2
version=$3
# shellcheck source=../e2e/harness.sh
source "$source_dir/tests/e2e/harness.sh"

for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-checkbuilddeps desktop-file-validate appstreamcli \
  setpriv lintian hardening-check; do
  command -v "$tool" >/dev/null || fail "$tool is missing; scripts/setup installs it"
done

(cd "$build_dir" && cpack -G DEB -B "$work/cpack") >"$artifacts/cpack.log" 2>&1 ||
  fail "cpack failed: $(tail -n 5 "$artifacts/cpack.log")"
deb=$work/cpack/quellmir_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "no $deb: $(ls "$work/cpack")"
cp "$deb" "$artifacts/"

# Lintian, as Debian's archive runs it: no error and no warning (its remarks of lower levels are
# kept with the artifacts).
said=$artifacts/lintian.txt
lintian --fail-on error,warning --display-level '>=info' "$deb" >"$said" 2>&1 ||
  fail "lintian: $(grep -v 'running with root privileges' "$said")"
! grep -q '^[EW]: ' "$said" || fail "lintian: $(grep '^[EW]: ' "$said")"

# Control data: dpkg-shlibdeps has added the libraries the executable links, the outline font and
# Qt's SVG plugins are there by hand, and every dependency is one this system satisfies.
expect "Package" quellmir "$(dpkg-deb -f "$deb" Package)"
expect "Version" "$version" "$(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
dpkg-deb -f "$deb" Depends Recommends Suggests >"$artifacts/depends.txt"
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 fonts-dejavu-core libc6; do
  [[ ", $depends," =~ ,\ ${package}[\ ,] ]] || fail "Depends lacks $package: $depends"
done
dpkg-checkbuilddeps -d "$depends" /dev/null 2>"$artifacts/unmet.txt" ||
  fail "dependencies no package here satisfies: $(cat "$artifacts/unmet.txt")"
# Installing asks no question: what the package names for apt to bring along by default (Depends
# and Recommends) holds no package with debconf questions, but libc6, which every system has.
# console-data, whose console font the raster look reads, asks for a keymap policy, so it is only
# suggested; without it the text is drawn in the outline look.
expect "Recommends" "fonts-pc, qt6-translations-l10n" "$(dpkg-deb -f "$deb" Recommends)"
expect "Suggests" "console-data" "$(dpkg-deb -f "$deb" Suggests)"
brought=$(dpkg-deb -f "$deb" Depends Recommends | sed 's/^[A-Za-z]*: //; s/([^)]*)//g; s/[,|]/ /g')
for package in $brought; do
  [[ $package == libc6 ]] && continue
  dpkg-query -W "$package" >/dev/null 2>&1 || fail "$package is not installed here to be checked"
  asks=$(dpkg-query --control-path "$package" templates)
  [[ -z $asks ]] || fail "$package, which installing the package brings, may ask a question: $asks"
done
# The desktop's caches are updated by the packages that own them (dpkg file triggers on their
# folders), so the package brings no maintainer scripts of its own.
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep . | sort | paste -sd ' ')
expect "control files" "control md5sums" "$control"
for watcher in shared-mime-info:/usr/share/mime/packages \
  desktop-file-utils:/usr/share/applications hicolor-icon-theme:/usr/share/icons/hicolor; do
  triggers=/var/lib/dpkg/info/${watcher%%:*}.triggers
  grep -qx "interest-noawait ${watcher#*:}" "$triggers" 2>/dev/null ||
    fail "${watcher%%:*} does not watch ${watcher#*:} (see $triggers)"
done

# The files, all root's: the program, its desktop entry, metainfo and MIME package, and the three
# icons at each size.
files=(
  usr/bin/quellmir
  usr/share/applications/quellmir.desktop
  usr/share/metainfo/org.example.quellmir.metainfo.xml
  usr/share/mime/packages/quellmir-diz.xml
  usr/share/thumbnailers/quellmir.thumbnailer
  usr/share/man/man1/quellmir.1.gz
  usr/share/doc/quellmir/copyright
  usr/share/doc/quellmir/changelog.gz
)
for size in 16x16 32x32 48x48 64x64 128x128 256x256 scalable; do
  extension=png
  [[ $size == scalable ]] && extension=svg
  files+=("usr/share/icons/hicolor/$size/apps/quellmir.$extension"
    "usr/share/icons/hicolor/$size/mimetypes/text-x-nfo.$extension"
    "usr/share/icons/hicolor/$size/mimetypes/text-x-diz.$extension")
done
contents=$artifacts/contents.txt
dpkg-deb -c "$deb" >"$contents"
expect "files in the package" "$(printf '%s\n' "${files[@]}" | sort | paste -sd ' ')" \
  "$(awk '!/^d/ { sub(/^\.\//, "", $6); print $6 }' "$contents" | sort | paste -sd ' ')"
expect "owners" "root/root" "$(awk '{ print $2 }' "$contents" | sort -u)"
expect "the program's mode" "-rwxr-xr-x" \
  "$(awk '$6 == "./usr/bin/quellmir" { print $1 }' "$contents")"

# Installed with dpkg into a root of its own, with its own empty package database.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
dpkg --root="$root" --force-depends --force-not-root --log=/dev/null -i "$deb" \
  >"$artifacts/dpkg.log" 2>&1 ||
  fail "dpkg could not install the package: $(tail -n 5 "$artifacts/dpkg.log")"
share=$root/usr/share

# The program as installed carries Debian's hardening: stack protector, fortified functions, full
# RELRO and BIND_NOW, and it is position independent. (Control-flow protection, which
# hardening-check also looks for, is not among Debian 12's flags.)
hardening-check --nocfprotection "$root/usr/bin/quellmir" >"$artifacts/hardening-check.txt" 2>&1 ||
  fail "hardening-check: $(cat "$artifacts/hardening-check.txt")"
# The changelog's newest entry is this version, and the manual page is the program's.
expect "the changelog's version" "quellmir ($version)" \
  "$(zcat "$share/doc/quellmir/changelog.gz" | head -n 1 | cut -d ' ' -f 1-2)"
expect "the manual page's name" ".TH QUELLMIR 1" \
  "$(zcat "$share/man/man1/quellmir.1.gz" | grep -m 1 '^\.TH' | cut -d ' ' -f 1-3)"

# The desktop entry: valid (hints aside), and what menus and "Open with" lists read.
said=$artifacts/desktop-file-validate.txt
desktop-file-validate --no-hints "$share/applications/quellmir.desktop" >"$said" 2>&1 ||
  fail "desktop-file-validate: $(cat "$said")"
[[ ! -s $said ]] || fail "desktop-file-validate: $(cat "$said")"
entry() { sed -n "s/^$1=//p" "$share/applications/quellmir.desktop"; }
expect "Exec" "quellmir %f" "$(entry Exec)"
expect "MimeType" "text/x-nfo;text/x-diz;" "$(entry MimeType)"
expect "Categories" "Utility;Viewer;" "$(entry Categories)"
expect "Icon" "quellmir" "$(entry Icon)"
expect "Keywords" "nfo;diz;ansi;ascii art;release notes;" "$(entry Keywords)"
expect "StartupNotify" "true" "$(entry StartupNotify)"

# The thumbnailer: the program's renderer for both types, tried only where it is installed.
thumbnailer() { sed -n "s/^$1=//p" "$share/thumbnailers/quellmir.thumbnailer"; }
expect "thumbnailer group" "[Thumbnailer Entry]" "$(head -n 1 "$share/thumbnailers/quellmir.thumbnailer")"
expect "thumbnailer TryExec" "quellmir" "$(thumbnailer TryExec)"
expect "thumbnailer Exec" "quellmir --thumbnail %s %i %o" "$(thumbnailer Exec)"
expect "thumbnailer MimeType" "text/x-nfo;text/x-diz;" "$(thumbnailer MimeType)"

# The metainfo: valid without a remark even when pedantic, launching that entry, its newest release
# the package's version.
metainfo=$share/metainfo/org.example.quellmir.metainfo.xml
said=$artifacts/appstreamcli.txt
appstreamcli validate --no-net --pedantic "$metainfo" >"$said" 2>&1 ||
  fail "appstreamcli: $(cat "$said")"
! grep -q '^[EWIP]: ' "$said" || fail "appstreamcli: $(cat "$said")"
expect "launchable" "quellmir.desktop" \
  "$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")"
expect "newest release" "$version" \
  "$(sed -n 's|.*<release version="\([^"]*\)".*|\1|p' "$metainfo" | head -n 1)"

# Run once as a user who may not write into the program's folder: the window appears with the
# program's name, ESC closes it, and the settings file is in that user's configuration folder.
# As root that user is nobody and the folder root's, as dpkg left it; otherwise dpkg could not give
# the files to root, so the folder is made read-only instead.
user=$work/user
mkdir -p "$user/home" "$user/config" "$user/runtime"
chmod 700 "$user/runtime"
if ((EUID == 0)); then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  owner=nobody
  chmod 755 "$work" "$user"
  chown -R nobody:nogroup "$user/home" "$user/config" "$user/runtime"
else
  as_user=()
  owner=$(id -un)
  chmod a-w "$root/usr/bin"
  trap 'chmod -R u+w "$work"; stop_all' EXIT
fi
(cd "$user/home" && exec "${as_user[@]}" env HOME="$user/home" XDG_CONFIG_HOME="$user/config" \
  XDG_RUNTIME_DIR="$user/runtime" "$root/usr/bin/quellmir") >"$artifacts/viewer.log" 2>&1 &
viewer_pid=$!
started+=("$viewer_pid")
wait_window '^Quellmir$'
shot installed.png
press_in '^Quellmir$' Escape
wait_until "the program to end" 20 viewer_gone
wait "$viewer_pid" || fail "the program ended with status $?: $(cat "$artifacts/viewer.log")"
ini=$user/config/quellmir/Quellmir.ini
[[ -f $ini ]] || fail "no $ini; in the program's folder: $(ls "$root/usr/bin")"
[[ ! -e $root/usr/bin/Quellmir.ini ]] || fail "a settings file beside the installed program"
expect "the settings file's owner" "$owner" "$(stat -c %U "$ini")"
cp "$ini" "$artifacts/"
echo "deb: ok"
