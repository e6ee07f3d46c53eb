// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the input for timing `umrechnen --batch`: LINES lines of
// "CODE<TAB>TEXT", the corpus's texts and codes in turn, to standard output.
// The same corpus as engine_bench, so the two measurements read alike.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "corpus.h"

int main(int argc, char** argv) {
  char* end = nullptr;
  const unsigned long long lines = argc == 2 ? std::strtoull(argv[1], &end, 10) : 0;
  if (argc != 2 || end == argv[1] || *end != '\0') {
    std::fputs("usage: bench_batch_lines LINES\n", stderr);
    return 2;
  }
  const umr_bench::Corpus corpus = umr_bench::MakeCorpus(umr_bench::kCorpusSize);
  std::string chunk;
  for (unsigned long long i = 0; i < lines; ++i) {
    const std::size_t k = static_cast<std::size_t>(i % corpus.texts.size());
    chunk.append(std::to_string(corpus.codes[k])).push_back('\t');
    chunk.append(corpus.texts[k]).push_back('\n');
    if (chunk.size() >= (1u << 16) || i + 1 == lines) {
      if (std::fwrite(chunk.data(), 1, chunk.size(), stdout) != chunk.size()) return 1;
      chunk.clear();
    }
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
