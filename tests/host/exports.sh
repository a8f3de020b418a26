#!/usr/bin/env bash
# usage: exports.sh LIBRARY
# The library exports JNI_OnLoad and one function for each native method of the Java classes, and nothing else.
set -euo pipefail

wanted() {
    echo JNI_OnLoad
    for source in "$(dirname "$0")"/../../host/java/quenthal/*.java; do
        sed -nE 's/.* native [A-Za-z]+ ([A-Za-z_]+)\(.*/\1/p' "$source" |
            sed "s/_/_1/g; s/^/Java_quenthal_$(basename "$source" .java)_/"
    done
}

diff <(wanted | sort) <(nm --dynamic --defined-only --format=just-symbols "$1" | sort)
