/*
 * Gives up the instance lock, closes the progress boxes, stops the event loop, and offers a
 * bounded wait for computations.
 */
#include "app/qt/program_end.h"

#include <QCoreApplication>

#include "app/qt/solver_progress_host.h"
#include "computation/cal_threads.h"
#include "platform/instance_lock.h"

void ProgramEnd::operator()() const {
  lock_.release();
  if (progress_) progress_->end();
  QCoreApplication::exit(0);
}

bool ProgramEnd::computations_ended(std::chrono::milliseconds bound) { return CCalThreads::WaitForAll(bound); }
