#include "solvers/common/numerics/dense_lu/lu_decomposition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <vector>

#include "solvers/common/numerics/dense_lu/pivot_rule.h"
#include "tests/solvers/common/numerics/dense_lu/dense_systems.h"

namespace solver {
namespace {

using testing::cfloat;
using testing::Dense;
using testing::random_vector;
using testing::shuffled_system;

// The rows' scales as the row scan takes them.
std::vector<float> scales_of(Dense& m) {
  std::vector<float> scales(m.n);
  for (std::size_t i = 0; i < m.n; ++i) scales[i] = pivot_rule::row_scale(m.view(), i);
  return scales;
}

struct FusionCase {
  const char* name;
  bool forward_in_factorisation;
  bool known_scales;
  bool beside;
};

// Every fusion, alone or with the others, in both schedules: the solution,
// the factors and the pivots of factorising and then solving, bit for bit;
// the work beside runs once and sees its stop.
TEST(LuDecomposition, EachFusionGivesTheBitsOfFactorisingThenSolving) {
  const std::size_t n = 2 * kDefaultBlock + 17;
  const Dense a = shuffled_system(n, 11);
  const std::vector<cfloat> b = random_vector(n, 12);
  const FusionCase cases[] = {
      {"none", false, false, false},       {"forward pass", true, false, false},
      {"known scales", false, true, false}, {"beside", false, false, true},
      {"all", true, true, true},
  };
  for (const LuSchedule schedule : {LuSchedule::look_ahead, LuSchedule::in_turn}) {
    LuOptions options;
    options.schedule = schedule;
    options.team = ThreadTeam{3};
    NullProgress quiet;
    Dense apart = a;
    std::vector<cfloat> expected = b;
    LuDecomposition reference_lu(options);
    ASSERT_EQ(reference_lu.factorise(apart.view(), quiet).status, kSolveOk);
    ASSERT_TRUE(reference_lu.solve(expected, quiet));
    for (const FusionCase& c : cases) {
      SCOPED_TRACE(c.name);
      Dense m = a;
      std::vector<cfloat> x = b;
      const std::vector<float> scales = c.known_scales ? scales_of(m) : std::vector<float>{};
      int runs = 0;
      bool stopped = false;
      SolveFusions fusions;
      fusions.forward_pass_in_factorisation = c.forward_in_factorisation;
      fusions.known_row_scales = scales;
      if (c.beside)
        fusions.beside_back_substitution = [&](const std::atomic<bool>& stop) {
          ++runs;
          while (!stop.load()) {
          }
          stopped = true;
        };
      LuDecomposition lu(options);
      ASSERT_EQ(lu.factorise_and_solve(m.view(), x, quiet, fusions).status, kSolveOk);
      EXPECT_EQ(x, expected);
      EXPECT_EQ(m.a, apart.a);
      EXPECT_TRUE(std::equal(lu.pivots().begin(), lu.pivots().end(), reference_lu.pivots().begin()));
      EXPECT_EQ(runs, c.beside ? 1 : 0);
      EXPECT_EQ(stopped, c.beside);
      // Spent factors serve no later solve.
      EXPECT_EQ(lu.factorised(), !c.beside);
    }
  }
}

// A team of one member that counts the teams it runs.
int teams_run = 0;
void counting_team(unsigned, const std::function<void(const TeamMember&)>& body) {
  ++teams_run;
  run_team(1, body);
}

// The factorisation and the substitutions run their members on the team
// handed in, and its size changes no bit.
TEST(LuDecomposition, RunsOnTheTeamHandedIn) {
  const std::size_t n = 2 * kDefaultBlock + 5;
  const Dense a = shuffled_system(n, 21);
  const std::vector<cfloat> b = random_vector(n, 22);
  NullProgress quiet;
  std::vector<cfloat> expected = b;
  Dense expected_factors = a;
  LuOptions pool;
  pool.team = ThreadTeam{4};
  LuDecomposition lu(pool);
  ASSERT_EQ(lu.factorise_and_solve(expected_factors.view(), expected, quiet).status, kSolveOk);
  LuOptions own = pool;
  own.team.runner = counting_team;
  LuDecomposition counted(own);
  Dense m = a;
  std::vector<cfloat> x = b;
  teams_run = 0;
  ASSERT_EQ(counted.factorise(m.view(), quiet).status, kSolveOk);
  EXPECT_EQ(teams_run, 1);
  ASSERT_TRUE(counted.solve(x, quiet));
  EXPECT_EQ(teams_run, 2);
  EXPECT_EQ(x, expected);
  EXPECT_EQ(m.a, expected_factors.a);
}

}  // namespace
}  // namespace solver
