// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/dictionaryfile.h"
#include "dictionary/pairs.h"
#include "generateddictionary.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Times parsing, file reading, pairing and inverting on one generated dictionary of a million
// lines. The bytes, the file and the parsed list are function-local statics, built on first use
// and then shared. Each benchmark first asks for them before its timed loop, so that building them
// is not counted. A plain read and split of the same file gives a figure to compare with.
constexpr int lineCount = 1'000'000;

const QByteArray &DictionaryBytes()
{
    // About 11 MB.
    static const QByteArray bytes = MakeDictionaryBytes(lineCount);
    return bytes;
}

// The same bytes in a file that lives as long as the benchmark run.
const QString &DictionaryPath()
{
    // Declared before path, whose initializer needs the folder to exist. As a static it is
    // destroyed at program exit, which removes the folder and the file in it.
    static const QTemporaryDir dir;
    static const QString path = [] {
        const QString path = dir.filePath(QStringLiteral("bench.dct"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)
            || file.write(DictionaryBytes()) != DictionaryBytes().size())
            qFatal("cannot write %s", qPrintable(path));
        // Leaving the lambda destroys the QFile, which flushes and closes it before a benchmark
        // opens the path.
        return path;
    }();
    return path;
}

const DictionaryList &Dictionary()
{
    static const DictionaryList list = parseDictionaryBytes(DictionaryBytes());
    return list;
}

void BM_ParseDictionaryBytes(benchmark::State &state)
{
    const QByteArray &bytes = DictionaryBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(parseDictionaryBytes(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ParseDictionaryBytes)->Unit(benchmark::kMillisecond);

void BM_ReadDictionaryFile(benchmark::State &state)
{
    const QString &path = DictionaryPath();
    for (auto _ : state) {
        const DictionaryReadResult result = readDictionaryFile(path);
        if (!result.error.isEmpty())
            state.SkipWithError("cannot read the dictionary");
        benchmark::DoNotOptimize(result.list.count());
    }
    state.SetBytesProcessed(state.iterations() * DictionaryBytes().size());
}
BENCHMARK(BM_ReadDictionaryFile)->Unit(benchmark::kMillisecond);

// The naive way for comparison: the whole file into one string, one string per line.
void BM_NaiveReadAndSplit(benchmark::State &state)
{
    const std::string path = DictionaryPath().toStdString();
    for (auto _ : state) {
        // Opened at the end, so that tellg() gives the size to allocate; the read then needs the
        // seek back to 0.
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        std::string text(std::size_t(in.tellg()), '\0');
        in.seekg(0);
        in.read(text.data(), std::streamsize(text.size()));
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end = text.find('\n'); end != std::string::npos;
             end = text.find('\n', start)) {
            lines.emplace_back(text, start, end - start);
            start = end + 1;
        }
        // Keeps a last line that has no newline: for "a", newline, "b" the loop ends with start at
        // 2 of 3 characters. The generated file ends in a newline, so here start equals the size
        // and nothing is added.
        if (start < text.size())
            lines.emplace_back(text, start);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetBytesProcessed(state.iterations() * DictionaryBytes().size());
}
BENCHMARK(BM_NaiveReadAndSplit)->Unit(benchmark::kMillisecond);

void BM_BuildPairs(benchmark::State &state)
{
    const DictionaryList &list = Dictionary();
    for (auto _ : state)
        benchmark::DoNotOptimize(buildPairs(list));
    // Question and answer take a line each, so a million lines count as 500,000 pairs.
    state.SetItemsProcessed(state.iterations() * list.count() / 2);
}
BENCHMARK(BM_BuildPairs)->Unit(benchmark::kMillisecond);

void BM_InvertDictionary(benchmark::State &state)
{
    const DictionaryList &list = Dictionary();
    for (auto _ : state)
        benchmark::DoNotOptimize(list.inverted());
    state.SetItemsProcessed(state.iterations() * list.count());
}
BENCHMARK(BM_InvertDictionary)->Unit(benchmark::kMicrosecond);

} // namespace
