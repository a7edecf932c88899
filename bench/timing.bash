# Shared by the command-line benches: the time a command takes and the median of such times.

# Microseconds on the shell's own clock, so that no timing process of its own is counted.
micros() { echo "${EPOCHREALTIME/./}"; }

# elapsed COMMAND...: the microseconds COMMAND takes, its output thrown away.
elapsed() {
    local start
    start=$(micros)
    "$@" >/dev/null
    echo $(( $(micros) - start ))
}

# The median of the microsecond figures on standard input, in milliseconds.
median() { sort -n | awk '{ t[NR] = $1 } END { printf "%.1f", t[int((NR + 1) / 2)] / 1000 }'; }
