/* The C interface of the two solver libraries, libpellorn.so (regular
 * waves) and libsulvane.so (irregular waves), shared with their callers.
 *
 * Each library exports exactly: its entry point (Pellorn or Sulvane), the
 * three progress-box functions DISPLAYPROGRESSBOX, SETPROGRESS and
 * DESTROYPROGRESSBOX, and its progress-host registration
 * (PellornSetProgressHost or SulvaneSetProgressHost). The registration
 * names differ per library so that a program linked against both can give
 * each its host; the progress-box functions carry the same names in both
 * libraries, but each library binds its own calls to its own copy, so a
 * caller never needs to call them.
 *
 * Plain C, usable from C and C++. */
#ifndef SOLVERS_COMMON_SOLVER_API_H
#define SOLVERS_COMMON_SOLVER_API_H

#include <stdint.h>

#if defined(__GNUC__)
#define SOLVER_EXPORT __attribute__((visibility("default")))
#else
#define SOLVER_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ------------------------------------------------------------------ */
/* Argument block of one computation.                                  */
/* ------------------------------------------------------------------ */

/* The caller owns the block and its three texts and keeps them alive until
 * the entry point returns. Texts are Shift-JIS (CP932) bytes used by their
 * length, not by a terminating zero; a negative length counts as 0; a text
 * longer than 513 bytes is refused (result 1 with a message). The library
 * converts the folder, name and start folder to UTF-8 to name its files;
 * "CALC.DAT" receives the name's own bytes. */
typedef struct D_CalData {
  const char* pFolder;    /* data folder, up to and including its last '/' */
  int32_t nFolderLen;
  const char* pName;      /* data name: file name without its extension */
  int32_t nNameLen;
  const char* pSysPath;   /* start folder, without a trailing '/' */
  int32_t nSysPathLen;
  int32_t nZones;         /* zones in the computation data file */
  int32_t nBoundPoints;   /* element end points of all zones together */
  int32_t nMaxZoneBound;  /* most element end points of one zone */
  int32_t nMaxZoneEval;   /* most evaluation points of one zone */
  int32_t nMaxZoneIsland; /* most island nodes of one zone */
  int32_t nBatch;         /* 0 interactive, 1 batch */
} D_CalData;

/* Entry points. Result 0: ended normally (also after a singular system);
 * 1: cancelled, refused or not started. The results are the listing
 * (name.LST) and result (name.YTM) files beside the data file, and the
 * status files CALC.DAT and TIME.TMP in the start folder. Runs on the
 * caller's thread; one computation per library at a time (a second call
 * while one runs returns 1 with a message). */
SOLVER_EXPORT int Pellorn(D_CalData* block);
SOLVER_EXPORT int Sulvane(D_CalData* block);

/* ------------------------------------------------------------------ */
/* Progress host: what the progress box shows goes to these callbacks.  */
/* ------------------------------------------------------------------ */

/* Every text passed to a callback is UTF-8 and zero-terminated, valid only
 * during the call. Every callback is called on the thread that runs the
 * computation (a worker thread of the main program, the UI thread of the
 * batch runner). A GUI host whose widgets live on another thread posts to
 * that thread; confirm_cancel and show_error must then block the computing
 * thread until the user has answered (e.g. a blocking queued call or a
 * wait on a condition variable). Any callback may be NULL: the built-in
 * terminal behaviour is used for that one.
 *
 * The box the host shows has a title, three read-only numbers (zones
 * "水深領域数", boundary points "全境界分割点数", memory "必要メモリー量：約 ... KB"),
 * seven bars with ids 1000..1006 (range 0..100) and a Cancel button
 * "ｷｬﾝｾﾙ". */
typedef struct SolverProgressHost {
  /* Passed back as the first argument of every callback. */
  void* user;

  /* Shows the box. memory_kb is the memory estimate in KB formatted as
   * "%9.1f", zones and bound_points as "%6d". show_cancel non-zero: show
   * the Cancel button. batch non-zero: unattended run. Returns 1 when the
   * box is shown, anything else when it could not be created. */
  int32_t (*open)(void* user, const char* title, const char* memory_kb,
                  const char* zones, const char* bound_points,
                  int32_t show_cancel, int32_t batch);

  /* Sets bar `bar` (1000..1006) to `percent`. Returns non-zero when the
   * user pressed Cancel since the last call (the host then clears its
   * request), 0 otherwise. Called very often: must be cheap. */
  int32_t (*set_bar)(void* user, int32_t bar, int32_t percent);

  /* Asks `question` ("処理を中断しますか？") under `caption` ("実行中断"),
   * Yes/No with an exclamation icon; blocks until answered. Returns 1 for
   * Yes (the box is then closed by close), 0 for No (the box stays). */
  int32_t (*confirm_cancel)(void* user, const char* question,
                            const char* caption);

  /* Closes the box. When `message` is not NULL it is shown first under
   * `caption` ("終了", information icon, OK) and the call blocks until it
   * is acknowledged; NULL closes silently (batch end, confirmed cancel). */
  void (*close)(void* user, const char* message, const char* caption);

  /* Shows an error message under `caption` ("Error", error icon, OK) and
   * blocks until it is acknowledged. May come with or without an open box. */
  void (*show_error)(void* user, const char* message, const char* caption);
} SolverProgressHost;

/* Registers the progress host of one library; the table is copied. NULL
 * restores the built-in terminal host: a progress line rewritten on stderr
 * when stderr is a terminal, else one log line per frequency, direction and
 * zone; messages printed to stderr; the cancel question answered No.
 * Call it while no computation of that library runs. */
SOLVER_EXPORT void PellornSetProgressHost(const SolverProgressHost* host);
SOLVER_EXPORT void SulvaneSetProgressHost(const SolverProgressHost* host);

/* ------------------------------------------------------------------ */
/* Progress box of each library (called by the library itself).        */
/* ------------------------------------------------------------------ */

/* Progress context: one record per computation, owned by the library. */
typedef struct PROGRESSCONTEXT {
  void* pDialog;           /* the box while shown, else NULL */
  void* hParent;           /* owner window given by the caller, or NULL */
  int32_t nShowCancel;     /* flags; bit 0: show the Cancel button */
  int32_t nLastValue;      /* last value given to SETPROGRESS */
  int32_t nParentDisabled; /* -1 when the box disabled hParent */
  int32_t nCancel;         /* -1: Cancel pressed, not yet reported */
  int32_t nBatchMode;      /* non-zero: no normal-end message */
} PROGRESSCONTEXT;

/* Flags of DESTROYPROGRESSBOX. */
#define PROGRESS_ASK_CANCEL (-1)  /* ask "処理を中断しますか？" */
#define PROGRESS_END_NORMAL 0     /* "処理は正常終了しました." unless batch */
#define PROGRESS_END_SINGULAR 2   /* the singular-system message unless batch */

/* All arguments by reference. Returns 1 when the box is shown, -1 on any
 * failure (the context is then left without a box). */
SOLVER_EXPORT int DISPLAYPROGRESSBOX(PROGRESSCONTEXT* context,
                                     void* const* parent, const char* title,
                                     const int32_t* title_len,
                                     const float* memory, const int32_t* zones,
                                     const int32_t* bound_points,
                                     const int32_t* batch, const int32_t* flags);

/* Sets bar `bar` to `value`. Returns 1, or -2 when Cancel was pressed since
 * the last call (the request is then cleared). */
SOLVER_EXPORT int SETPROGRESS(PROGRESSCONTEXT* context, const int32_t* bar,
                              const int32_t* value);

/* flag PROGRESS_ASK_CANCEL: asks; No returns -1 and leaves the box open,
 * Yes closes it and returns 1. Any other flag: shows the end message of
 * that flag (none in batch mode), closes the box and returns 1. */
SOLVER_EXPORT int DESTROYPROGRESSBOX(PROGRESSCONTEXT* context,
                                     const int32_t* flag);

#ifdef __cplusplus
}
#endif

#endif /* SOLVERS_COMMON_SOLVER_API_H */
