#pragma once
#include <ctime>
#include <sys/stat.h>
#include <sys/types.h>

// Tells one state of a file from another without reading it: which file it is, how long it is and when it
// was last written. A file written over in place within one step of the clock, to the same length, is taken
// for the same. The stamp of no file (made by default, or when the system gives no status) equals none.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::timespec modified{};

    static FileStamp OfOpen(int fd) {
        struct stat status {};
        return ::fstat(fd, &status) == 0 ? From(status) : FileStamp{};
    }
    static FileStamp OfPath(const char* path) {
        struct stat status {};
        return ::stat(path, &status) == 0 ? From(status) : FileStamp{};
    }

    static FileStamp From(const struct stat& status) {
        return {status.st_dev, status.st_ino, status.st_size, status.st_mtim};
    }

    friend bool operator==(const FileStamp& a, const FileStamp& b) {
        return a.inode != 0 && a.device == b.device && a.inode == b.inode && a.size == b.size &&
               a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec;
    }
};
