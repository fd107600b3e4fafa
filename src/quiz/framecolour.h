// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The background of a statistics frame: as designed, or after a right or wrong answer.
enum class FrameColour { Plain, Right, Wrong };
