# Sourced by run.sh and test.sh: lets ccache share its cache between checkouts in other folders.
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=true
