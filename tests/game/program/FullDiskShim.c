// Loaded into the real program (LD_PRELOAD) to make the disk fill at one step
// of writing a file: the calls of one kind (FULL_DISK_OP: open, write, fsync,
// close or rename; read, an open for reading) on paths holding FULL_DISK_MATCH
// are counted from 1, and from call FULL_DISK_FROM on, FULL_DISK_TIMES of them
// (all when unset) fail with ENOSPC (or the errno FULL_DISK_ERRNO).
// FULL_DISK_COUNT names a file that receives the count at exit, so a first run
// can tell a second which call is the last save's.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

static const char* match;
static const char* op;
static long from = -1, times = -1, count;
static int error = ENOSPC;
static int watched[1024];  // fds opened for writing on matching paths
static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;

static void Report(void) {
    const char* file = getenv("FULL_DISK_COUNT");
    if (!file)
        return;
    FILE* f = fopen(file, "w");
    if (f) {
        fprintf(f, "%ld\n", count);
        fclose(f);
    }
}

__attribute__((constructor)) static void Setup(void) {
    match = getenv("FULL_DISK_MATCH");
    op = getenv("FULL_DISK_OP");
    const char* f = getenv("FULL_DISK_FROM");
    const char* t = getenv("FULL_DISK_TIMES");
    if (f)
        from = atol(f);
    if (t)
        times = atol(t);
    const char* e = getenv("FULL_DISK_ERRNO");
    if (e)
        error = atoi(e);
    atexit(Report);
}

// One more call of the watched kind: true when it is to fail.
static int Fails(const char* kind) {
    if (!match || !op || strcmp(op, kind) != 0)
        return 0;
    pthread_mutex_lock(&lock);
    const long n = ++count;
    int fail = from > 0 && n >= from && (times < 0 || n < from + times);
    pthread_mutex_unlock(&lock);
    return fail;
}

static int Matches(const char* path) {
    return match && path && strstr(path, match);
}

static int Watched(int fd) {
    return fd >= 0 && fd < 1024 && __atomic_load_n(&watched[fd], __ATOMIC_RELAXED);
}

static void Watch(int fd, int on) {
    if (fd >= 0 && fd < 1024)
        __atomic_store_n(&watched[fd], on, __ATOMIC_RELAXED);
}

static int OpenWith(int (*real)(int, const char*, int, ...), int dir, const char* path, int flags,
                    mode_t mode) {
    const int writing = (flags & (O_WRONLY | O_RDWR)) != 0;
    if (Matches(path) && Fails(writing ? "open" : "read")) {
        errno = error;
        return -1;
    }
    const int fd = real(dir, path, flags, mode);
    if (fd >= 0)
        Watch(fd, writing && Matches(path));
    return fd;
}

static int RealOpen(int dir, const char* path, int flags, ...) {
    static int (*next)(const char*, int, ...);
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = (mode_t)va_arg(ap, int);
    va_end(ap);
    (void)dir;
    if (!next)
        next = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open");
    return next(path, flags, mode);
}

static int RealOpenAt(int dir, const char* path, int flags, ...) {
    static int (*next)(int, const char*, int, ...);
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = (mode_t)va_arg(ap, int);
    va_end(ap);
    if (!next)
        next = (int (*)(int, const char*, int, ...))dlsym(RTLD_NEXT, "openat");
    return next(dir, path, flags, mode);
}

static mode_t ModeOf(int flags, va_list ap) {
    return (flags & (O_CREAT | O_TMPFILE)) ? (mode_t)va_arg(ap, int) : 0;
}

int open(const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = ModeOf(flags, ap);
    va_end(ap);
    return OpenWith(RealOpen, AT_FDCWD, path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = ModeOf(flags, ap);
    va_end(ap);
    return OpenWith(RealOpen, AT_FDCWD, path, flags, mode);
}

int openat(int dir, const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = ModeOf(flags, ap);
    va_end(ap);
    return OpenWith(RealOpenAt, dir, path, flags, mode);
}

ssize_t write(int fd, const void* buf, size_t n) {
    static ssize_t (*next)(int, const void*, size_t);
    if (!next)
        next = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    if (Watched(fd) && Fails("write")) {
        errno = error;
        return -1;
    }
    return next(fd, buf, n);
}

int fsync(int fd) {
    static int (*next)(int);
    if (!next)
        next = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    if (Watched(fd) && Fails("fsync")) {
        errno = error;
        return -1;
    }
    return next(fd);
}

int close(int fd) {
    static int (*next)(int);
    if (!next)
        next = (int (*)(int))dlsym(RTLD_NEXT, "close");
    const int watchedFd = Watched(fd);
    Watch(fd, 0);
    if (watchedFd && Fails("close")) {
        next(fd);
        errno = error;
        return -1;
    }
    return next(fd);
}

int rename(const char* oldPath, const char* newPath) {
    static int (*next)(const char*, const char*);
    if (!next)
        next = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    if ((Matches(oldPath) || Matches(newPath)) && Fails("rename")) {
        errno = error;
        return -1;
    }
    return next(oldPath, newPath);
}
