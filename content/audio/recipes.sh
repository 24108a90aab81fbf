# shellcheck shell=bash
# Every sound of the game. Read by scripts/make-audio, which explains the four commands:
#
#   music NAME LEVEL
#   notes PEAK TITLE [EFFECT...]           a layer from scores/effects.abc
#   synth PEAK SECONDS WAVE [EFFECT...]    a layer from sox
#   effect NAME LEVEL SECONDS REVERB       mixes the two or more layers above it
#
# Levels are in dB below full scale. The game plays music at full volume and most effects at half,
# so the music is stored quiet enough to stay beneath them.

music game_theme_1_1 -29
music win_theme_1_1 -28
music lose_theme_1_1 -29

# Heard all the time: short and soft.

notes 0 click
synth -12 0.015 pinknoise bandpass 2400 1q fade l 0 0.015 0.015
effect click -21 0.09 0

notes 0 gem_fall lowpass 2500
synth -8 0.05 sine 520/260 fade q 0.002 0.05 0.045
effect gem_fall -24 0.11 0

synth -2 0.16 pinknoise bandpass 1700 1.2q fade h 0.03 0.16 0.12
synth -6 0.12 sine 392/784 fade h 0.01 0.12 0.1
effect gem_change -20 0.2 10

# Matches: a pop and a chime that climbs the pentatonic scale with the chain.

for chain in 1 2 3 4 5 6 7; do
  notes 0 "gem_expl_$chain"
  synth -7 0.04 sine "$((260 + 50 * chain))/$((650 + 125 * chain))" fade q 0.002 0.04 0.035
  synth -18 0.15 whitenoise bandpass 6500 1.5q fade l 0.002 0.15 0.148
  effect "gem_expl_$chain" -15 0.55 30
done

# Things that break.

notes -2 shell_1_glass
synth 0 0.4 whitenoise bandpass 4500 0.8q tremolo 37 85 fade l 0 0.4 0.4
synth -5 0.05 sine 700/300 fade q 0.001 0.05 0.045
effect shell_1_glass -17 0.5 25

notes -9 shell_2_ice
synth 0 0.25 pinknoise bandpass 2200 0.7q tremolo 55 95 fade l 0 0.25 0.25
synth -4 0.07 sine 420/180 fade q 0.001 0.07 0.065
effect shell_2_ice -18 0.28 15

notes 0 unlock_level lowpass 5000
synth -3 0.2 whitenoise bandpass 3000 2q tremolo 28 100 fade l 0 0.2 0.2
effect unlock_level -17 0.5 20

# Special gems and boosts.

notes 0 special_gem
synth -20 0.5 whitenoise bandpass 7000 2q tremolo 20 60 fade h 0.12 0.5 0.35
effect special_gem -15 0.85 45

notes -2 gem_exp_3_x_3
synth -2 0.35 sine 170/48 fade t 0.002 0.35 0.34
synth 0 0.9 pinknoise lowpass 1600 fade l 0.002 0.9 0.89
effect gem_exp_3_x_3 -14 0.95 35

notes -5 fireball
synth 0 0.35 pinknoise bandpass 1100 0.8q tremolo 30 40 fade h 0.02 0.35 0.32
synth -10 0.2 sine 1175/294 fade h 0.005 0.2 0.19
effect fireball -18 0.45 25

notes 0 destroy_1_lines
synth -3 0.5 pinknoise bandpass 2400 0.7q flanger 0 4 50 80 2 fade h 0.03 0.5 0.45
effect destroy_1_lines -16 0.7 30

notes 0 destroy_3_lines
synth -3 0.8 pinknoise bandpass 1600 0.5q flanger 0 6 60 80 1.2 fade h 0.04 0.8 0.7
synth -8 0.3 sine 147/49 fade t 0.002 0.3 0.29
effect destroy_3_lines -15 1.15 40

notes 0 destroy_gem_whip lowpass 5000
synth -5 0.12 whitenoise bandpass 3200 1q fade l 0.003 0.12 0.115
synth -8 0.08 sine 1568/392 fade q 0.002 0.08 0.07
effect destroy_gem_whip -16 0.65 35

# Windows: a page turns.

notes 0 window_open
synth -10 0.2 pinknoise bandpass 2800 0.7q fade h 0.05 0.2 0.14
effect window_open -19 0.45 25

notes 0 window_close
synth -10 0.16 pinknoise bandpass 1600 0.7q fade h 0.02 0.16 0.13
effect window_close -20 0.36 20

# Rewards and news.

notes 0 start_level
synth -24 0.9 whitenoise bandpass 7000 2q fade h 0.35 0.9 0.55
effect start_level -16 1.6 50

notes 0 star_got
synth -20 0.5 whitenoise bandpass 8000 2q tremolo 24 70 fade h 0.2 0.5 0.3
effect star_got -15 1.2 50

notes 0 buy lowpass 5000
synth -10 0.25 whitenoise bandpass 6000 4q tremolo 32 100 fade l 0 0.25 0.25
effect buy -16 0.8 30

# These two are played at or near full volume, so they are stored lower.

notes 0 star_end_level lowpass 5000
synth -6 0.09 sine 294/147 fade q 0.002 0.09 0.085
effect star_end_level -19 0.9 45

notes 0 end_energy
synth -12 0.08 sine 247/123 fade q 0.002 0.08 0.075
effect end_energy -21 0.95 25
