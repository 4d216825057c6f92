/*
 * Builds the reactions that scripts and policies give to Platform, each a default Reaction with
 * one field changed.
 */
#include <Calyx/Simulation.h>

namespace Orvex::sim {
namespace {

Reaction Timed(Reaction::Timing timing)
{
    Reaction reaction;
    reaction.timing = timing;
    return reaction;
}

} // namespace

Reaction Refuse()
{
    return Timed(Reaction::Timing::Refused);
}

Reaction StaySilent()
{
    return Timed(Reaction::Timing::Never);
}

Reaction AnswerEarly()
{
    return Timed(Reaction::Timing::Early);
}

Reaction Hold()
{
    return Timed(Reaction::Timing::Held);
}

Reaction Fail(int nResult)
{
    Reaction reaction;
    // A result takes the site function's place, so even Fail(0) leaves the answer's other fields
    // as they were made.
    reaction.result = nResult;
    return reaction;
}

Reaction AnswerAfter(std::chrono::milliseconds delay)
{
    Reaction reaction;
    reaction.delay = delay;
    return reaction;
}

Reaction AnswerTwice()
{
    Reaction reaction;
    reaction.copies = 2;
    return reaction;
}

} // namespace Orvex::sim
