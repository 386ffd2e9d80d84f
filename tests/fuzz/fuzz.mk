# Builds the parser fuzz target with clang and libFuzzer from the sentence library's sources.
# Called by run-fuzz.sh: make -f fuzz.mk SRC=<repository> OUT=<build folder>
CXX := clang++
CXXFLAGS := -std=c++17 -O1 -g -Wall -Wextra -fno-omit-frame-pointer \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I$(SRC) -MMD -MP
SOURCES := $(wildcard $(SRC)/sentence/*.cpp) $(SRC)/tests/fuzz/fuzz_parser.cpp
OBJECTS := $(patsubst $(SRC)/%.cpp,$(OUT)/obj/%.o,$(SOURCES))

$(OUT)/fuzz_parser: $(OBJECTS)
	$(CXX) $(CXXFLAGS) -o $@ $^

$(OUT)/obj/%.o: $(SRC)/%.cpp
	@mkdir -p $(dir $@)
	$(CXX) $(CXXFLAGS) -c -o $@ $<

-include $(OBJECTS:.o=.d)
