#pragma once
// The number of allocations (operator new) the program has made so far.
long AllocationCount();
