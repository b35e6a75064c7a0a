# Read by cpack while it makes the package. CPackDeb finds the programs to give dpkg-shlibdeps in
# the output of `file`, which writes a name outside ASCII (点读/Didede) with octal escapes that
# dpkg-shlibdeps cannot open; with -r (raw) `file` writes names as they are.
find_program(CPACK_FILE_PROGRAM file)
set(FILE_EXECUTABLE "${CPACK_FILE_PROGRAM};-r" CACHE STRING "The file utility, writing names raw" FORCE)
