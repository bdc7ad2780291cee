# shellcheck shell=bash
# What run.sh, test.sh and .ci/run share. Source it from the root of the checkout.

say() {
    printf '==> %s\n' "$*" >&2
}

# The folder of a preset's build, as CMakePresets.json names it.
build_folder() {
    echo "build/$1"
}

# listed_packages <play|test>
listed_packages() {
    local last='$'
    [[ $1 == test ]] || last='/^\[tests\]/'
    sed -n "1,${last}{/^[a-z0-9]/p}" tools/packages.txt
}

# missing_packages <play|test>
missing_packages() {
    local installed
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    listed_packages "$1" | grep -vxFf <(echo "$installed") || true
}

has_terminal() {
    { : </dev/tty; } 2>/dev/null
}

# How packages can be installed here, found out without asking for a password:
#   root           this is root
#   sudo           sudo lets this user in without a password
#   sudo-password  sudo will ask for the password, once
#   no-sudo, not-allowed, no-terminal: not at all, and why
# Debian lets the group sudo run everything after its password. A user whom the sudoers name by himself, or for some
# commands only, sudo would tell apart only once it had his password, and a wrong guess would ask him in vain.
install_route() {
    if (($(id -u) == 0)); then
        echo root
    elif ! command -v sudo >/dev/null; then
        echo no-sudo
    elif sudo -n true 2>/dev/null; then
        echo sudo
    elif ! id -Gn | tr ' ' '\n' | grep -qx sudo; then
        echo not-allowed
    elif ! has_terminal; then
        echo no-terminal
    else
        echo sudo-password
    fi
}

# Runs as root: the status of apt goes to standard error, to be drawn as progress, and all the rest is the log.
# A package may start a service of its own, as nginx does on port 80: a policy that refuses every start stands for the
# while of the install, unless the system has one already. The tests run an nginx of their own.
readonly apt_as_root='
exec 3>&2 2>&1
if [ "$(id -u)" = 0 ] && [ ! -e /usr/sbin/policy-rc.d ]; then
    trap "rm -f /usr/sbin/policy-rc.d" EXIT
    trap "exit 1" HUP INT TERM
    printf "#!/bin/sh\nexit 101\n" >/usr/sbin/policy-rc.d
    chmod 755 /usr/sbin/policy-rc.d
fi
echo "phase:Refreshing the package lists" >&3
apt-get -q -o APT::Status-Fd=3 update || echo "refresh:failed" >&3
echo "phase:Downloading" >&3
apt-get -q -o APT::Status-Fd=3 install --yes --no-install-recommends "$@"
'

# Turns the status lines of apt into one line of progress, and passes on whatever else is said, such as sudo's
# "Sorry, try again".
show_progress() {
    local line kind what percent message phase='' drawn=''
    while IFS= read -r line; do
        IFS=: read -r kind what percent message <<<"$line"
        case $kind in
        phase) phase=$what percent=0 ;;
        dlstatus) ;;
        pmstatus) phase=Installing ;;
        *)
            [[ -z $drawn || ! -t 2 ]] || printf '\r\033[K' >&2
            case $kind in
            refresh) say "Some package lists could not be refreshed; trying with what there is" ;;
            pmerror) say "$what: $message" ;;
            *) echo "$line" >&2 ;;
            esac
            continue
            ;;
        esac
        if [[ -t 2 ]]; then
            printf '\r\033[K==> %s %s%%' "$phase" "${percent%%.*}" >&2
            drawn=yes
        elif [[ $phase != "$drawn" ]]; then
            say "$phase"
            drawn=$phase
        fi
    done
    [[ -z $drawn || ! -t 2 ]] || printf '\r\033[K' >&2
}

# counted N ONE MANY: "1 package is" or "2 packages are", from counted N "package is" "packages are".
counted() {
    if (($1 == 1)); then echo "$1 $2"; else echo "$1 $3"; fi
}

# print_install_line PACKAGE...: the same commands as the install runs.
print_install_line() {
    local them=them
    (($# > 1)) || them=it
    say "Install $them as root, and then run the script again:"
    printf '    apt-get update && apt-get install --no-install-recommends %s\n' "$*" >&2
}

# install_packages <play|test>
install_packages() {
    local missing route as_root=() refusal='' log
    if ! command -v apt-get >/dev/null; then
        if [[ ! -f $(build_folder "$1")/build.ninja ]]; then
            say "This system has no apt. If the build fails, install its equivalents of these Debian packages:"
            listed_packages "$1" | xargs | fold -s >&2
        fi
        return
    fi

    mapfile -t missing < <(missing_packages "$1")
    ((${#missing[@]} > 0)) || return 0
    say "$(counted ${#missing[@]} "package is" "packages are") missing: ${missing[*]}" 2>&1 | fold -s -w 116 |
        sed -e 's/ $//' -e '2,$s/^/    /' >&2
    route=$(install_route)
    case $route in
    root) ;;
    sudo) as_root=(sudo) ;;
    sudo-password) as_root=(sudo -p "[sudo] password for %p, to install them: ") ;;
    no-sudo) refusal="Installing needs root, and sudo is not installed." ;;
    not-allowed) refusal="Installing needs root; $(id -un) is not in the group sudo, so sudo is not asked." ;;
    no-terminal) refusal="Installing needs sudo, which asks for a password, and there is no terminal to type it in." ;;
    esac
    if [[ -n $refusal ]]; then
        say "$refusal"
        print_install_line "${missing[@]}"
        return 1
    fi

    mkdir -p build
    log=$PWD/build/packages.log
    if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive bash -c "$apt_as_root" bash "${missing[@]}" \
        2>&1 >"$log" | show_progress; then
        if [[ -s $log ]]; then
            grep '^E: ' "$log" | tail -n 3 >&2 || true
            say "The install failed; $log has all that it said."
        else
            say "The install did not start."
        fi
        print_install_line "${missing[@]}"
        return 1
    fi
    say "Installed $(counted ${#missing[@]} package packages); $log has the details"
}

# why_no_display: why the game could not open a window, before there is a game to ask; it asks the display itself.
why_no_display() {
    if [[ -z ${QT_QPA_PLATFORM-} && -z ${DISPLAY-} && -z ${WAYLAND_DISPLAY-} ]]; then
        echo "Varnok opens a window, and needs a graphical session for it: neither DISPLAY nor WAYLAND_DISPLAY is" \
            "set. Start it from a desktop, or over SSH with X forwarding (ssh -X)."
    fi
}

is_port() {
    [[ $1 =~ ^0*([0-9]{1,5})$ ]] && ((10#${BASH_REMATCH[1]} >= 1 && 10#${BASH_REMATCH[1]} <= 65535))
}

# why_not_server_address ADDRESS: the game's own rule, for the same reason.
why_not_server_address() {
    local address=$1 authority host port has_port=''
    if [[ $address != http://* && $address != https://* ]]; then
        echo "a server's address begins with http:// or https://, like http://HOST:8080"
        return
    fi
    authority=${address#*//}
    authority=${authority%%[/?#]*}
    host=$authority
    # The last colon, unless it lies inside an IPv6 address's brackets.
    if [[ $authority =~ ^(.*):([^]]*)$ ]]; then
        host=${BASH_REMATCH[1]}
        port=${BASH_REMATCH[2]}
        has_port=yes
    fi
    if [[ ! $host =~ ^[A-Za-z0-9.-]+$ && ! $host =~ ^\[[0-9A-Fa-f:.]+\]$ ]]; then
        echo "the address names no host that can be reached, like http://HOST:8080"
    elif [[ -n $has_port ]] && ! is_port "$port"; then
        echo "the port after the host is a number from 1 to 65535"
    fi
}

# The game's options that take a value, with the value's name, as the game's --help lists them; app.Start holds the
# two lists alike. -h and --help, its only others, run.sh answers itself.
readonly game_options=("--data DIR" "--server URL" "--trust FILE")

# game_option_value OPTION: the name of the value that the option takes; fails for a word that is no option.
game_option_value() {
    local option
    for option in "${game_options[@]}"; do
        if [[ $1 == "${option% *}" ]]; then
            echo "${option#* }"
            return
        fi
    done
    return 1
}

# why_not_options GAME-OPTION...: what the game's parser would refuse. It takes the word after an option as its value,
# whatever the word, and an empty value only after a space; each option at most once, and nothing else. A value that
# begins with -- is refused here too, as an option whose value was forgotten: the game would make a folder of it.
why_not_options() {
    local given=' ' name value missing value_name reason
    while (($# > 0)); do
        if [[ $1 == -- ]]; then
            shift
            [[ $# == 0 ]] || echo "$1 is not an option of the game"
            return 0
        fi
        name=$1 missing=''
        if [[ $1 == --*=* ]]; then
            name=${1%%=*} value=${1#*=}
            [[ -n $value ]] || missing=yes
            shift
        elif (($# > 1)) && [[ $2 != --* ]]; then
            value=$2
            shift 2
        else
            missing=yes
            shift
        fi
        if ! value_name=$(game_option_value "$name"); then
            echo "$name is not an option of the game"
        elif [[ -n $missing ]]; then
            echo "$name needs a value: $name $value_name"
        elif [[ $given == *" $name "* ]]; then
            echo "$name is given twice"
        elif [[ $name == --server ]] && reason=$(why_not_server_address "$value") && [[ -n $reason ]]; then
            echo "--server $value: $reason"
        else
            given+="$name "
            continue
        fi
        return 0
    done
}

# why_not_play GAME-OPTION...: what the game would refuse at its start, said before the set-up, which takes minutes.
why_not_play() {
    local reason
    reason=$(why_not_options "$@")
    if [[ -n $reason ]]; then
        echo "$reason. ./run.sh --help lists the options."
        return 0
    fi
    why_no_display
}

# One compiler for each processor, as far as the memory goes.
build_jobs() {
    local kilobytes_per_job=1000000 by_memory processors
    by_memory=$(awk -v each=$kilobytes_per_job '/^MemAvailable:/ { print int($2 / each) + 1 }' /proc/meminfo)
    processors=$(nproc)
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((by_memory < processors ? by_memory : processors))}"
}

# configure <preset>: says only what CMake warns of, or all that it said if it failed; not the settings that it was
# given, nor that it has done.
configure() {
    local said
    if ! said=$(cmake --preset "$1" --log-level=WARNING 2>&1); then
        echo "$said" >&2
        return 1
    fi
    awk '
        listing && (/^$/ || /^  /) { next }
        { listing = 0 }
        /^Preset [A-Za-z]+ variables:$/ { listing = 1; next }
        !/^-- / { print }
    ' <<<"$said" >&2
}

# show_build PRESET: passes on what the build says, but for what it says every time (its look at the globbed folders,
# and that it had nothing to do) and CMake's account of a configuration that it redid; in a terminal it draws the steps
# on one line, as Ninja would. The heading comes with the first step of real work, so that a build with nothing to do
# says nothing.
show_build() {
    local line heading='' drawn='' width=80
    [[ ! -t 2 ]] || read -r _ width < <(stty size <&2 2>/dev/null) || true
    ((width > 1)) || width=80
    while IFS= read -r line; do
        case $line in
        '['*'] Re-checking globbed directories...' | 'ninja: no work to do.' | '-- '*) continue ;;
        esac
        if [[ -z $heading ]]; then
            say "Building ($1, in $(build_folder "$1"))"
            heading=yes
        fi
        if [[ -t 2 && $line =~ ^\[[0-9]+/[0-9]+\]\  ]]; then
            printf '\r\033[K%s' "${line:0:width-1}" >&2
            drawn=yes
        else
            [[ -z $drawn ]] || printf '\r\033[K' >&2
            drawn=''
            printf '%s\n' "$line" >&2
        fi
    done
    [[ -z $drawn ]] || printf '\r\033[K' >&2
}

# build <preset> [target...]: the preset's targets, or those named.
build() {
    local preset=$1
    shift
    cmake --build --preset "$preset" --parallel "$(build_jobs)" ${1:+--target "$@"} 2>&1 | show_build "$preset"
}

# build_and_test <preset> [ctest argument...]
build_and_test() {
    local preset=$1
    shift
    configure "$preset"
    build "$preset"
    say "Testing ($preset)"
    ctest --preset "$preset" --parallel "$(nproc)" "$@"
}
