# Sourced first by the tests that read windows over AT-SPI: the script runs again inside a
# private D-Bus session of its own, so that it neither needs nor disturbs the user's.
if [ -z "${PICTAVO_E2E_SESSION:-}" ]; then
    export PICTAVO_E2E_SESSION=1
    exec dbus-run-session -- "$0" "$@" 2> >(grep -v "Failed to set fd limit" >&2)
fi
