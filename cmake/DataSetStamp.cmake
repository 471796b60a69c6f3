# cmake -DDIR=<data set> -DVERSION=<version> -P DataSetStamp.cmake
#
# Writes <data set>/pelmorian-data.stamp: a first line naming the version and
# a checksum of every file, then the data files one a line. An installed game
# compares the first line with the copy in its play folder to know when to
# copy the data files afresh, and copies only the files listed.
set(stamp pelmorian-data.stamp)
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${DIR}" "${DIR}/*")
list(REMOVE_ITEM files ${stamp})
list(SORT files)
set(sums "")
foreach(f IN LISTS files)
  file(SHA256 "${DIR}/${f}" sum)
  string(APPEND sums "${f} ${sum}\n")
endforeach()
string(SHA256 all "${sums}")
list(JOIN files "\n" names)
file(WRITE "${DIR}/${stamp}" "Pelmorian ${VERSION} ${all}\n${names}\n")
