/* Preloaded by damaged_files.sh: every fsync waits a few seconds first, so a
   save can be caught half done (its temporary file written, not yet renamed). */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <unistd.h>

int fsync(int fd) {
    static int (*real)(int);
    if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    sleep(4);
    return real(fd);
}
