#!/usr/bin/env bash
# Shared set-up of ./play and ./test: install the missing Debian packages, then configure and build Release.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"

missing_packages() {
	local package
	while read -r package; do
		case "$package" in ''|'#'*) continue ;; esac
		if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
			echo "$package"
		fi
	done < "$root/packages.txt"
}

install_packages() {
	local missing
	missing="$(missing_packages | tr '\n' ' ')"
	[ -z "${missing// /}" ] && return 0
	local sudo=""
	if [ "$(id -u)" -ne 0 ]; then
		if command -v sudo >/dev/null 2>&1; then
			sudo="sudo"
		else
			echo "These Debian packages are missing and there is no way to install them here (not root, no sudo):" >&2
			echo "  $missing" >&2
			exit 1
		fi
	fi
	echo "Installing: $missing"
	$sudo apt-get update -qq
	# shellcheck disable=SC2086
	DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}

build_release() {
	if [ ! -f "$build/CMakeCache.txt" ]; then
		cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release
	fi
	cmake --build "$build" -j "$(nproc)"
}

install_packages
build_release
