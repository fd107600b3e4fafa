// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Under a file-size limit (`ulimit -f`) the system ends a process whose write goes past it with
// SIGXFSZ, and every unsaved edit and grade goes with it. Once this has run, that write fails
// with EFBIG instead, and a save reports it like any other failure, keeping the old file and the
// edits. Run once as the program starts.
void failWritesPastFileSizeLimit();
