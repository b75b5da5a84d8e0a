# The fault checks' machines, sourced by check-faults.sh: the demo machine with its uninstaller
# copied in, a second product that shares components and items with the first, a snapshot of a
# machine's files and registry, and one silent uninstall.
# Expects $source_dir and $build.

reg="$build/platform/win32/tools/reg"
product_a='Quorvex QX-400 Series'
product_b='Quorvex QX-500 Series'
folder_a='Program Files/Quorvex/QX-400 Series'
folder_b='Program Files/Quorvex/QX-500 Series'
system32_log='WINDOWS/system32/QorFiles.ulf'

# The demo machine, with the uninstaller where its UninstallString names it.
make_machine() {
  local root=$1
  "$source_dir/demo/setup.sh" "$build" "$root" >/dev/null
  local program_dir="$root/drives/c/$folder_a/Uninstall"
  mkdir -p "$program_dir"
  cp "$build/install/GUI/Uninstall/program/Uninstall.exe" "$program_dir/Uninstall.exe"
  cp "$build/outside/uninstall_engine.so" "$program_dir/engine.dll"
}

# A second product of the package family, set up beside the first as its setup would have: its
# own folder, configuration, uninstaller, manual and Add/Remove Programs entry; the shared
# component InkjetSettings and a new shared component Common installed by both; one file and
# one registry value that a component of each product logged.
add_second_product() {
  local root=$1
  local c="$root/drives/c"
  cp -R "$c/$folder_a/." "$c/$folder_b/"
  rm -rf "$c/$folder_b/Drivers" "$c/$folder_b/Network"
  sed -i "s/QX-400/QX-500/g; s/=QX4\$/=QX5/" "$c/$folder_b/config/product.ini"
  printf 'The QX-500 Series manual.\n' > "$c/$folder_b/Manual/readme.txt"
  local menu="$c/Documents and Settings/All Users/Start Menu/Programs"
  mkdir -p "$menu/$product_b"
  cp "$menu/$product_a/Manual.lnk" "$menu/$product_b/Manual.lnk"
  cp "$menu/$product_a/Uninstall.lnk" "$menu/$product_b/Uninstall.lnk"
  mkdir -p "$c/Program Files/Quorvex/Common"
  printf 'common guide\n' > "$c/Program Files/Quorvex/Common/guide.txt"
  printf 'common library\n' > "$c/WINDOWS/system32/zarncmn.dll"
  printf 'shared by both manuals\n' > "$c/WINDOWS/system32/zarnboth.txt"

  cat > "$root/second-product.reg" <<'EOF'
Windows Registry Editor Version 5.00

[HKEY_LOCAL_MACHINE\SOFTWARE\Quorvex\QX-500 Series]
"InstallDir"="C:\\Program Files\\Quorvex\\QX-500 Series"
"Version"="1.3.0.2"

[HKEY_LOCAL_MACHINE\SOFTWARE\Quorvex\Common]
"Guide"="C:\\Program Files\\Quorvex\\Common\\guide.txt"
"Both"="1"

[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Quorvex QX-500 Series]
"DisplayName"="Quorvex QX-500 Series Software"
"UninstallString"="\"C:\\Program Files\\Quorvex\\QX-500 Series\\Uninstall\\Uninstall.exe\""
EOF
  WINROOT="$root" "$reg" import "$root/second-product.reg" >/dev/null
  rm "$root/second-product.reg"

  local log="$c/$system32_log"
  tr -d '\r' < "$log" > "$log.lf"
  mv "$log.lf" "$log"
  local a_sections
  # The second product's own sections: the first product's Uninstaller and Manual, renamed.
  a_sections=$(awk -v a=",$product_a]" '
    /^\[/ { keep = (index($0, a) > 0) && ($0 ~ /^\[(Uninstaller|Manual)/) }
    keep { print }' "$log" | sed 's/QX-400/QX-500/g')
  {
    # Install: the first product's components, the second's, and the shared Common.
    awk '/^\[Install\]/ { print; getline; while ($0 != "") { print; if ((getline) <= 0) break } exit }' "$log"
    printf 'Uninstaller,%s=1\nManual,%s=1\nCommon=1\n\n' "$product_b" "$product_b"
    awk 'BEGIN { skip = 1 } /^\[/ { skip = ($0 == "[Install]") } !skip { print }' "$log" |
      sed "s/^InstalledBy=$product_a\$/InstalledBy=$product_a,$product_b/"
    printf '\n%s\n' "$a_sections"
    printf '\n[Common_Special]\nShared=1\nInstalledBy=%s,%s\nVersion=1.3.0.2\n' \
      "$product_a" "$product_b"
    printf 'BaseDir=C:\\Program Files\\Quorvex\\Common\n'
    printf '\n[Common_Files]\nC:\\Program Files\\Quorvex\\Common\\guide.txt=1\n'
    printf 'C:\\WINDOWS\\system32\\zarncmn.dll=1\n'
    printf '\n[Common_Reg]\nHKLM,SOFTWARE\\Quorvex\\Common,Guide=1\nHKLM,SOFTWARE\\Quorvex\\Common=2\n'
  } > "$log.new"
  # The file and value both manuals logged.
  awk -v a="[Manual_Files,$product_a]" -v b="[Manual_Files,$product_b]" '
    { print }
    $0 == a || $0 == b { print "C:\\WINDOWS\\system32\\zarnboth.txt=1" }' "$log.new" |
    awk -v a="[Uninstaller_Reg,$product_a]" -v b="[Uninstaller_Reg,$product_b]" '
    { print }
    $0 == a || $0 == b { print "HKLM,SOFTWARE\\Quorvex\\Common,Both=1" }' | sed 's/$/\r/' > "$log"
  rm "$log.new"
}

# One line per file of the drives (its path and checksum) and the registry's keys and values,
# leaving out the uninstallers' own debug logs, which the test names.
snapshot() {
  local root=$1
  (cd "$root/drives" && find . -path ./c/uninstall-\*.log -prune -o -type f -print0 |
    LC_ALL=C sort -z | xargs -0 -r sha1sum)
  (cd "$root/drives" && find . -mindepth 1 -type d | LC_ALL=C sort | sed 's/$/\//')
  local key
  for key in HKLM HKCU; do
    rm -f "$root/export.reg"
    WINROOT="$root" "$reg" export "$key" "$root/export.reg" /y >/dev/null
    iconv -f UTF-16LE -t UTF-8 "$root/export.reg" 2>/dev/null | tr -d '\r' || cat "$root/export.reg"
    rm -f "$root/export.reg"
  done
}

# "Uninstall.exe /S:" of a product, its debug log in C:\uninstall-<name>.log; echoes nothing,
# returns the uninstaller's exit code.
uninstall() {
  local root=$1 folder=$2 name=$3
  shift 3
  (cd "$root/drives/c/$folder/Uninstall" &&
    WINROOT="$root" timeout 50 ./Uninstall.exe /S: "/O:C:\\uninstall-$name.log" "$@" \
      >"$root/uninstall-$name.out" 2>&1)
}
