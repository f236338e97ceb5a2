# Writes the site's service worker (assets/web/sw.js) with the site's own version: a hash of every
# file it keeps, so any changed file makes a new cache that replaces the old one whole.
#   cmake -DSITE=<site folder> -DTEMPLATE=<sw.js> -P sitecache.cmake
file(GLOB_RECURSE kept RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM kept sw.js)
list(FILTER kept EXCLUDE REGEX "^demos/|\\.map$")
list(SORT kept)
set(sums "")
set(MW_SITE_FILES "'./'")
foreach(f ${kept})
  file(SHA256 ${SITE}/${f} sum)
  string(APPEND sums "${f} ${sum}\n")
  string(APPEND MW_SITE_FILES ", '${f}'")
endforeach()
string(SHA256 all "${sums}")
string(SUBSTRING ${all} 0 16 MW_SITE_VERSION)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
message(STATUS "The site's version for offline play: ${MW_SITE_VERSION}")
