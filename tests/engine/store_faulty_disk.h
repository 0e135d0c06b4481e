#pragma once
// A disk that fills up on request: while it lives, SQLite's default file
// system is wrapped so that every write fails as on a full disk whenever
// Fill() is in force, and works again after Empty(). Reads, locks and the
// log index pass through untouched.
#include <sqlite3.h>

#include <cstddef>

namespace store_test {

class FaultyDisk {
public:
    FaultyDisk() {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "zv-faulty-disk";
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &Open;
        sqlite3_vfs_register(&vfs_, /*makeDefault=*/1);
    }
    ~FaultyDisk() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    void Fill() { full_ = true; }
    void Empty() { full_ = false; }

private:
    // Our file in front of the real one, which lives in the bytes after it.
    struct File {
        sqlite3_file base;
        FaultyDisk* disk;
        sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
    static sqlite3_file* Real(sqlite3_file* f) { return Of(f)->Real(); }

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* disk = static_cast<FaultyDisk*>(vfs->pAppData);
        File* ours = Of(file);
        ours->base.pMethods = nullptr;
        ours->disk = disk;
        int code = disk->real_->xOpen(disk->real_, name, ours->Real(), flags, outFlags);
        if (ours->Real()->pMethods == nullptr) return code;
        disk->methods_ = Methods(*ours->Real()->pMethods);
        ours->base.pMethods = &disk->methods_;
        return code;
    }

    // The real methods, but writes fail while the disk is full.
    static sqlite3_io_methods Methods(const sqlite3_io_methods& real) {
        sqlite3_io_methods m = real;
        m.xClose = [](sqlite3_file* f) {
            const sqlite3_io_methods* methods = Real(f)->pMethods;
            return methods->xClose(Real(f));
        };
        m.xRead = [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
            return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
        };
        m.xWrite = [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
            if (Of(f)->disk->full_) return SQLITE_FULL;
            return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
        };
        m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); };
        m.xSync = [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); };
        m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); };
        m.xLock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); };
        m.xUnlock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); };
        m.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
        };
        m.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return Real(f)->pMethods->xFileControl(Real(f), op, arg);
        };
        m.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
        m.xDeviceCharacteristics = [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); };
        m.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
            return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
        };
        m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
            return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
        };
        m.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
        m.xShmUnmap = [](sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); };
        // Memory-mapped reads stay off: every read goes through xRead.
        m.iVersion = 2;
        m.xFetch = nullptr;
        m.xUnfetch = nullptr;
        return m;
    }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};  // every real file here shares one set of methods
    bool full_ = false;
};

}  // namespace store_test
