#pragma once

// How a call on the practice journal went.
enum class JournalStatus {
    Ok,
    SwitchedOff,    // the journal is off: the write was ignored
    SetAside,       // the old file was no database; it was renamed and a new one made
    NewerSchema,    // made by a newer program: readable, never changed
    ReadOnly,       // the file may not be written: readable only
    FolderInTheWay, // a folder stands where the file should be: nothing can be kept
    CannotOpen,     // the file could not be opened or made at all
    DiskFull,       // the disk refused the write
    Busy,           // another program held the file for too long
    Failed,         // any other database error
};
