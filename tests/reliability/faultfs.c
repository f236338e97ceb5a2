/* A full disk or a read-only folder, for the game's saves, without root: loaded with LD_PRELOAD,
 * it makes the file calls into one folder fail the way the real trouble would.
 *   MW_FAULT_DIR=/abs/path/etc   the folder (every path that starts with it)
 *   MW_FAULT=full                 writes there fail with ENOSPC (files open, nothing fits)
 *   MW_FAULT=readonly             opening a file there to write, renaming or removing one fails
 *                                 with EROFS
 * Only the game itself is affected (a program named mosswick), not the shell or the tools that
 * set up its folder. Reading is never touched, so the game starts with its files as they are. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

static int faultIs(const char* kind) {
    const char* f = getenv("MW_FAULT");
    return f != NULL && strcmp(f, kind) == 0 && strcmp(program_invocation_short_name, "mosswick") == 0;
}

/* Whether a path, relative to the working folder or absolute, lies in the faulty folder. */
static int inFaultDir(const char* path) {
    const char* dir = getenv("MW_FAULT_DIR");
    if (dir == NULL || path == NULL) return 0;
    char full[PATH_MAX];
    if (path[0] == '/') {
        snprintf(full, sizeof full, "%s", path);
    } else {
        char here[PATH_MAX];
        if (getcwd(here, sizeof here) == NULL) return 0;
        snprintf(full, sizeof full, "%s/%s", here, path);
    }
    return strncmp(full, dir, strlen(dir)) == 0;
}

static int fdInFaultDir(int fd) {
    char link[64], target[PATH_MAX];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t n = readlink(link, target, sizeof target - 1);
    if (n <= 0) return 0;
    target[n] = '\0';
    return inFaultDir(target);
}

static int refusedOpen(const char* path, int flags) {
    return faultIs("readonly") && (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) && inFaultDir(path);
}

/* The C library's own function of that name, found once. */
#define REAL(name) static __typeof__(&name) real_##name; if (!real_##name) real_##name = (__typeof__(&name))dlsym(RTLD_NEXT, #name)

/* Both opens: the mode comes only with a file to create; a write open in the folder is refused. */
#define GUARDED_OPEN(name)                                                  \
    int name(const char* path, int flags, ...) {                            \
        REAL(name);                                                         \
        mode_t mode = 0;                                                    \
        if (flags & (O_CREAT | O_TMPFILE)) {                                \
            va_list ap;                                                     \
            va_start(ap, flags);                                            \
            mode = (mode_t)va_arg(ap, int);                                 \
            va_end(ap);                                                     \
        }                                                                   \
        if (refusedOpen(path, flags)) { errno = EROFS; return -1; }        \
        return real_##name(path, flags, mode);                              \
    }

GUARDED_OPEN(open)
GUARDED_OPEN(open64)

FILE* fopen(const char* path, const char* how) {
    REAL(fopen);
    if (faultIs("readonly") && strpbrk(how, "wa+") != NULL && inFaultDir(path)) { errno = EROFS; return NULL; }
    return real_fopen(path, how);
}

ssize_t write(int fd, const void* buf, size_t count) {
    REAL(write);
    if (faultIs("full") && count > 0 && fdInFaultDir(fd)) { errno = ENOSPC; return -1; }
    return real_write(fd, buf, count);
}

int rename(const char* from, const char* to) {
    REAL(rename);
    if (faultIs("readonly") && (inFaultDir(from) || inFaultDir(to))) { errno = EROFS; return -1; }
    return real_rename(from, to);
}

int unlink(const char* path) {
    REAL(unlink);
    if (faultIs("readonly") && inFaultDir(path)) { errno = EROFS; return -1; }
    return real_unlink(path);
}
